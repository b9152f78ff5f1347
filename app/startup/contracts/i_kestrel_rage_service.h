#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "shared/ordered_map.h"

namespace Vantor {

struct Settings;

/// From the name of a member of `Settings` to its results, as JSON texts.
using FeatureDictionary = OrderedMap<std::string, std::vector<std::string>>;
using FeatureIdentifiers = OrderedMap<std::string, std::vector<std::int64_t>>;

/// The client of the remote live-op configuration. A fetch that fails gives an empty answer, and a feature that cannot
/// be read is reported and left out.
class IKestrelRageService {
public:
    virtual ~IKestrelRageService() = default;

    /// These two wait for the framework's start.
    virtual Task<FeatureDictionary> FetchAllFeatures() = 0;
    virtual Task<FeatureIdentifiers> FetchAllFeaturesIdentifiers() = 0;
    virtual Task<FeatureDictionary> FetchSelectedFeatures(std::vector<std::string> names) = 0;
    /// The feature's document as it came.
    virtual Task<std::string> FetchFeature(std::string name) = 0;

    /// The stored copy, or else the built-in one; null when neither can be read.
    virtual Task<std::shared_ptr<Settings>> GetKestrelSettings() = 0;
    /// Both use a worker, so leave the settings alone until the task has ended.
    virtual Task<> FillSettingsWithFeaturesDictionary(std::shared_ptr<Settings> settings,
                                                      FeatureDictionary features) = 0;
    virtual Task<> SaveSettingsInLocalStorage(std::shared_ptr<Settings> settings) = 0;
};

}  // namespace Vantor
