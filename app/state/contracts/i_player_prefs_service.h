#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "shared/point.h"
#include "shared/storage/json.h"

namespace Vantor {

/// Small values under keys. They reach the disk at the end of the frame.
class IPlayerPrefsService {
public:
    virtual ~IPlayerPrefsService() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    /// Writes now. A failure is logged and gives false.
    virtual bool ForceSave() = 0;

    virtual void SaveString(std::string_view key, std::string_view value) = 0;
    /// The default also stands in for an empty text.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void SaveInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;

    void SaveBool(std::string_view key, bool value) { SaveInt(key, value ? 1 : 0); }
    bool GetBool(std::string_view key) const { return GetInt(key) != 0; }

    virtual void SaveVector2IntArray(std::string_view key, const std::vector<Point>& pairs) = 0;
    /// Empty when the key holds something else.
    virtual std::vector<Point> GetVector2IntArray(std::string_view key) const = 0;

    /// Scrambled against casual editing, which keeps no secret.
    virtual void SaveEncryptedString(std::string_view key, std::string_view value) = 0;

    template <class T>
    void SaveEncrypted(std::string_view key, const T& value) {
        SaveEncryptedString(key, JSON::Stringify(value));
    }

    /// Whether the value was damaged at this start and could not be restored, so that the player must be told.
    virtual bool WasLost(std::string_view key) const = 0;
    /// Whether the spare copy of the values could not be written since the last call, so that the player must be told
    /// that a damage would now cost the progress.
    virtual bool TakeCopyFailed() = 0;

    /// A damaged value is moved to the key plus "_corrupt" and taken from the store's last good copy. Nothing when it
    /// is absent, or damaged and not restored, which is reported as an error.
    template <class T>
    std::optional<T> GetEncrypted(std::string_view key) {
        std::optional<T> value;
        ReadEncrypted(key, [&](std::string_view json) { value = JSON::Parse<std::optional<T>>(json); });
        return value;
    }

protected:
    virtual void ReadEncrypted(std::string_view key, const std::function<void(std::string_view)>& parse) = 0;
};

}  // namespace Vantor
