/*
 * Declares the comparison of three-part versions and the service that holds the server's, the
 * client's and the build's versions side by side.
 */
#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/startup/contracts/i_version_service.h"

namespace Vantor {

class IApplication;
class ICarPlayerPrefsService;
class IGameStateService;
class IHttpService;
class ILocalStorageService;
class ResourcesService;

/// -1, 0 or 1. Throws unless both are three numbers with dots between.
int CompareGameVersions(std::string_view versionA, std::string_view versionB);

/// Nothing, and a warning, where `CompareGameVersions` throws.
std::optional<int> TryCompareGameVersions(std::string_view versionA, std::string_view versionB);

class VersionService final : public IVersionService {
public:
    struct Peers {
        ILocalStorageService& storage;
        ResourcesService& resources;
        IHttpService& http;
        ICarPlayerPrefsService& prefs;
        // The constructor uses neither this nor `state`, so they may be set after it, but before
        // the first method that compares or grants.
        Late<IApplication> app;
        Late<IGameStateService> state;
    };

    VersionService(LifetimeRef lifetime, Peers peers);

    const std::optional<Versions>& Server() const override { return server_; }
    const Versions& Client() const override { return client_; }
    const Versions& Build() const override { return build_; }

    bool ApplicationNeedUpdate() const override;
    std::optional<ForceUpdateConfig> StoredForceUpdateConfig() const override;
    bool IsUpdateRewardNeeded() const override;
    void UpdateRewardGrantedVersion() override;
    bool AvailableNewLevels() const override;

    Task<bool> GetServerVersion() override;
    void UpdateSettingsVersion(bool useServerVersion) override;

    void SaveKestrelLocalSettingsVersion() override;
    bool ShouldGetKestrelSettingsFromResources() const override;

    std::string ToString() const override;

    LifetimeRef Life() const { return lifetime_; }

private:
    // The app's version against the given one: -1 if the app is older, 0 if equal, 1 if newer, and
    // nothing if either is malformed.
    std::optional<int> CompareAppWith(std::string_view version) const;

    Peers peers_;
    // Empty until a request succeeds. `Server()` hands out a reference to it, so a holder sees a
    // later answer too.
    std::optional<Versions> server_;
    Versions client_;
    Versions build_;
    // A copy of the stored text, empty if none was saved; `SaveKestrelLocalSettingsVersion`
    // changes both together.
    std::string kestrelLocalSettingsAppVersion_;
    // Declared last and so destroyed first, which ends the requests bound to it while the other
    // members still exist.
    Lifetime lifetime_;
};

}  // namespace Vantor
