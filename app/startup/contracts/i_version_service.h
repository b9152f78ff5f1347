#pragma once

#include <functional>
#include <optional>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/versions.h"

namespace Vantor {

/// Compares the running app and its content with what the storage offers. A version text that cannot be read never
/// forces an update or earns a reward.
class IVersionService {
public:
    virtual ~IVersionService() = default;

    /// The storage's; nothing until it has been downloaded in this run.
    virtual const std::optional<Versions>& Server() const = 0;
    /// Of the content on the device.
    virtual const Versions& Client() const = 0;
    /// Of the content that ships with the app.
    virtual const Versions& Build() const = 0;

    bool VersionSynchronized() const { return Server().has_value(); }
    int GetSettingsVersionOnClient() const { return Client().version; }

    virtual bool ApplicationNeedUpdate() const = 0;
    /// What the remote configuration last said about updating.
    virtual std::optional<ForceUpdateConfig> StoredForceUpdateConfig() const = 0;
    /// These two need the player's state.
    virtual bool IsUpdateRewardNeeded() const = 0;
    virtual void UpdateRewardGrantedVersion() = 0;
    /// A newer app has more levels.
    virtual bool AvailableNewLevels() const = 0;

    /// Gives whether it arrived.
    virtual Task<bool> GetServerVersion() = 0;
    /// Records that the storage's content, or else the built-in one, is now on the device.
    virtual void UpdateSettingsVersion(bool useServerVersion) = 0;

    /// Records that this app has stored the remote settings.
    virtual void SaveKestrelLocalSettingsVersion() = 0;
    virtual bool ShouldGetKestrelSettingsFromResources() const = 0;

    virtual std::string ToString() const = 0;
};

}  // namespace Vantor
