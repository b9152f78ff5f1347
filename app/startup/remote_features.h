#pragma once

#include <string>
#include <vector>

#include "app/startup/contracts/i_kestrel_rage_service.h"

namespace Vantor {

// What the remote service sends, turned into `Settings`. None of this touches a service, so workers may call it.

struct FeatureFailure {
    std::string feature;
    std::string message;
};

using FeatureFailures = std::vector<FeatureFailure>;

struct ConvertedAnswer {
    FeatureDictionary features;
    FeatureFailures failures;
};

/// Joins each feature's metadata and economy documents into its results. Throws unless the answer is a JSON array.
ConvertedAnswer CleanupAndConvertKestrelDictionary(std::string_view answer);

/// A feature that fails changes nothing.
FeatureFailures FillSettings(Settings& settings, const FeatureDictionary& features);

struct ChangedFeatures {
    std::vector<std::string> names;
    /// Features were taken out, or empty lists put in: the stored copy is no longer the same.
    bool alteredLocalSettings = false;
};

/// The features to fetch again. Those that the service no longer lists are taken out of `localSettings`.
ChangedFeatures GetChangedFeatureNames(Settings& localSettings, const FeatureIdentifiers& identifiers);

}  // namespace Vantor
