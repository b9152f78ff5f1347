#pragma once

#include "app/startup/contracts/i_version_service.h"

namespace Vantor {

class ICarServices;

/// -1, 0 or 1. Throws unless both are three numbers with dots between.
int CompareGameVersions(std::string_view versionA, std::string_view versionB);

/// Nothing, and a warning, where `CompareGameVersions` throws.
std::optional<int> TryCompareGameVersions(std::string_view versionA, std::string_view versionB);

class VersionService final : public IVersionService {
public:
    explicit VersionService(ICarServices& services);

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
    std::optional<int> CompareAppWith(std::string_view version) const;

    ICarServices& services_;
    std::optional<Versions> server_;
    Versions client_;
    Versions build_;
    std::string kestrelLocalSettingsAppVersion_;
    Lifetime lifetime_;
};

}  // namespace Vantor
