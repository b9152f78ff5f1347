/*
 * Keeps preferences in a key-value store as plain values, as point arrays packed into base64, or
 * as scrambled text. Reading a scrambled entry either vouches for it once the parser has accepted
 * it, or moves it aside and tries the store's last good copy. A key for which both fail goes into
 * lost_, which WasLost consults. The derived service adds an install date on construction and a
 * device id in Init, each written only while its entry is empty.
 */
#include "app/state/storage/car_player_pref_service.h"

#include <fmt/format.h>

#include "app/common/model/game_config.h"
#include "app/foundation/time_service.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"

namespace Vantor {

namespace {

/// The first byte of a stored array says what it holds.
constexpr char kPairArray = 5;
constexpr std::size_t kIntSize = 4;

// Writes the low byte first, so 258 becomes 02 01 00 00. IntAt must read in the same order.
void AppendInt(std::string& bytes, int value) {
    for (std::size_t i = 0; i < kIntSize; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

// The caller makes sure that four bytes follow `start`. Gathering them in an unsigned value keeps
// the shifts well defined, and the final cast brings a negative number back.
int IntAt(std::string_view bytes, std::size_t start) {
    std::uint32_t value = 0;
    for (std::size_t i = kIntSize; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[start + i]);
    return static_cast<int>(value);
}

// Each place counts the hyphens already inserted, so they must go in from left to right: 32
// characters come out in groups of 8-4-4-4-12.
std::string WithHyphens(std::string guid) {
    for (const std::size_t place : {8, 13, 18, 23}) guid.insert(place, "-");
    return guid;
}

}  // namespace

PlayerPrefsService::PlayerPrefsService(IKeyValueStore& store, std::string scramblerKey)
    : store_(store), storeLost_(store_.TakeLost()), cipher_(std::move(scramblerKey)) {}

bool PlayerPrefsService::ForceSave() {
    return Log::Catch("Saving the preferences", [this] { store_.Commit(); });
}

std::string PlayerPrefsService::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string value = store_.GetString(key);
    // An entry that holds empty text counts as missing here, so the default wins over it.
    return value.empty() ? std::string(defaultValue) : value;
}

void PlayerPrefsService::SaveVector2IntArray(std::string_view key, const std::vector<Point>& pairs) {
    std::string bytes(1, kPairArray);
    for (const Point& pair : pairs) {
        AppendInt(bytes, pair.x);
        AppendInt(bytes, pair.y);
    }
    SaveString(key, ToBase64(bytes));
}

std::vector<Point> PlayerPrefsService::GetVector2IntArray(std::string_view key) const {
    std::string bytes;
    try {
        bytes = FromBase64(GetString(key));
    } catch (const EncodingError& error) {
        Log::Warning(fmt::format("The preference {} holds no array: {}", key, error.what()));
    }
    std::vector<Point> pairs;
    // After a decoding failure `bytes` is still empty, so it lacks the marker and gives an empty
    // array too.
    if (!bytes.starts_with(kPairArray)) return pairs;
    // Pairs start after the marker byte and take eight bytes each. Trailing bytes that make no
    // whole pair are ignored: of 12 bytes, only 1 to 8 are read.
    for (std::size_t at = 1; at + 2 * kIntSize <= bytes.size(); at += 2 * kIntSize) {
        pairs.push_back({IntAt(bytes, at), IntAt(bytes, at + kIntSize)});
    }
    return pairs;
}

void PlayerPrefsService::SaveEncryptedString(std::string_view key, std::string_view value) {
    SaveString(key, cipher_.Encrypt(value).value_or(""));
}

void PlayerPrefsService::Unscramble(std::string_view stored, const std::function<void(std::string_view)>& parse) const {
    const auto json = cipher_.Decrypt(stored);
    if (!json) throw EncodingError("The text does not unscramble");
    parse(*json);
}

// `parse` may run twice, the second time on an older copy, so it has to replace whatever a failed
// first run left behind.
void PlayerPrefsService::ReadEncrypted(std::string_view key, const std::function<void(std::string_view)>& parse) {
    const std::string stored = GetString(key);
    if (stored.empty()) return;
    try {
        Unscramble(stored, parse);
        return store_.Vouch(key);
    } catch (const std::exception& error) {
        SaveString(fmt::format("{}_corrupt", key), stored);
        DeleteKey(key);
        // A copy equal to the damaged text would fail in the same way, so it is not tried.
        if (const auto good = store_.FindLastGood(key); good && *good != stored) {
            try {
                Unscramble(*good, parse);
                Log::Warning(
                    fmt::format("Restored the damaged preference {} from the last good copy: {}", key, error.what()));
                return SaveString(key, *good);
            } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): damaged too, so the value is lost
            }
        }
        lost_.emplace(key);
        Log::Error(fmt::format("Setting the damaged preference {} aside, with no good copy: {}", key, error.what()));
    }
}

CarPlayerPrefService::CarPlayerPrefService(IKeyValueStore& store, std::string scramblerKey, const TimeService& time,
                                           IRandom& random, std::string advertisingId)
    : PlayerPrefsService(store, std::move(scramblerKey)), random_(random), advertisingId_(std::move(advertisingId)) {
    if (GetString(kInstallDateKey).empty()) SaveString(kInstallDateKey, std::to_string(time.Time()));
}

void CarPlayerPrefService::Init() {
    // A stored id is kept even if the advertising id has changed since.
    if (!GetString(kDeviceIdKey).empty()) return;
    SaveString(kDeviceIdKey, advertisingId_.empty() ? WithHyphens(random_.Guid()) : advertisingId_);
}

}  // namespace Vantor
