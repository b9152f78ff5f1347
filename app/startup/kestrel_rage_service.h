#pragma once

#include <optional>

#include "app/startup/remote_features.h"

namespace Vantor {

class ICarServices;

class KestrelRageService final : public IKestrelRageService {
public:
    explicit KestrelRageService(ICarServices& services);

    Task<FeatureDictionary> FetchAllFeatures() override;
    Task<FeatureIdentifiers> FetchAllFeaturesIdentifiers() override;
    Task<FeatureDictionary> FetchSelectedFeatures(std::vector<std::string> names) override;
    Task<std::string> FetchFeature(std::string name) override;

    Task<std::shared_ptr<Settings>> GetKestrelSettings() override;
    Task<> FillSettingsWithFeaturesDictionary(std::shared_ptr<Settings> settings, FeatureDictionary features) override;
    Task<> SaveSettingsInLocalStorage(std::shared_ptr<Settings> settings) override;

    LifetimeRef Life() const { return lifetime_; }

private:
    Task<> WaitForFramework();
    Task<FeatureDictionary> Convert(Task<std::optional<std::string>> answer);
    void Report(const FeatureFailures& failures) const;

    ICarServices& services_;
    Lifetime lifetime_;
};

}  // namespace Vantor
