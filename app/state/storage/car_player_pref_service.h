#pragma once

#include <set>

#include "app/common/contracts/primitives.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "engine/platform/storage.h"
#include "shared/encoding.h"

namespace Engine {
class IRandom;
}  // namespace Engine

namespace Vantor {

class TimeService;

/// The preferences with no entries of their own, which is all that the level editor needs.
class PlayerPrefsService : public ICarPlayerPrefsService {
public:
    /// The encrypted entries are scrambled with `scramblerKey`.
    PlayerPrefsService(IKeyValueStore& store, std::string scramblerKey);

    void Init() override {}

    bool HasKey(std::string_view key) const override { return store_.Has(key); }
    void DeleteKey(std::string_view key) override { store_.Remove(key); }
    bool ForceSave() override;

    void SaveString(std::string_view key, std::string_view value) override { store_.SetString(key, value); }
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SaveInt(std::string_view key, int value) override { store_.SetInt(key, value); }
    int GetInt(std::string_view key, int defaultValue = 0) const override { return store_.GetInt(key, defaultValue); }
    void SaveVector2IntArray(std::string_view key, const std::vector<Point>& pairs) override;
    std::vector<Point> GetVector2IntArray(std::string_view key) const override;
    void SaveEncryptedString(std::string_view key, std::string_view value) override;
    bool WasLost(std::string_view key) const override { return storeLost_ || lost_.contains(key); }
    bool TakeCopyFailed() override { return store_.TakeCopyFailed(); }

private:
    void ReadEncrypted(std::string_view key, const std::function<void(std::string_view)>& parse) override;
    /// Throws when the text does not unscramble or `parse` refuses it.
    void Unscramble(std::string_view stored, const std::function<void(std::string_view)>& parse) const;

    IKeyValueStore& store_;
    bool storeLost_;
    XorCipher cipher_;
    std::set<std::string, std::less<>> lost_;
};

/// The game's preferences, which also record the installation.
class CarPlayerPrefService final : public PlayerPrefsService {
public:
    static constexpr std::string_view kInstallDateKey = "install_date";
    static constexpr std::string_view kDeviceIdKey = "ga_id";

    /// The clock dates the installation, and the generator makes a device's id where `advertisingId` is empty, on a
    /// device that gives none.
    CarPlayerPrefService(IKeyValueStore& store, std::string scramblerKey, const TimeService& time, IRandom& random,
                         std::string advertisingId = {});

    void Init() override;

private:
    IRandom& random_;
    std::string advertisingId_;
};

}  // namespace Vantor
