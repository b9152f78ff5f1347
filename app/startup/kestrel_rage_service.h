/*
 * Declares the service through which startup steps read, fetch and store the remote settings.
 * Fetching features, filling them into a Settings object and saving that object are separate
 * tasks, so the caller decides their order and awaits each one.
 */
#pragma once

#include <optional>

#include "app/startup/remote_features.h"
#include "shared/core/lifetime.h"

namespace Vantor {

class IAnalyticsService;
class ILocalStorageService;
class ResourcesService;
class RxService;
class IVersionService;
class ZFramework;
struct GameConfig;

class KestrelRageService final : public IKestrelRageService {
public:
    // These are references, so whatever they name has to outlive the service that keeps them in
    // peers_.
    struct Peers {
        ZFramework& framework;
        const GameConfig& config;
        IVersionService& version;
        ILocalStorageService& storage;
        ResourcesService& resources;
        RxService& rx;
        IAnalyticsService& analytics;
    };

    KestrelRageService(LifetimeRef lifetime, Peers peers);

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

    Peers peers_;
    // Declared after peers_ and so destroyed before it: the references are still there while the
    // lifetime ends.
    Lifetime lifetime_;
};

}  // namespace Vantor
