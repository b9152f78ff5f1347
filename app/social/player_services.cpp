/*
 * Looks after who the player is: the id and picture address kept in the preferences, the name sent
 * to the server, and pictures fetched by address. PlayerService rewrites the stored id at a social
 * connection event, while NameService puts a new name into the game state only after the server
 * has accepted it. AvatarService tries its map, then the preferences, then the network, and a
 * picture from either of the last two goes through Adopt, which keeps one sprite per address.
 */
#include "app/social/player_services.h"

#include <algorithm>

#include "app/foundation/event_service.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_framework.h"
#include "app/social/contracts/i_social_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/startup/contracts/i_www_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/model/game_state.h"
#include "engine/platform/system.h"
#include "engine/render/sprite_library.h"
#include "shared/encoding.h"
#include "shared/log.h"
#include "shared/names.h"
#include "shared/text.h"

namespace Vantor {

namespace {

constexpr std::string_view kPlayerIdKey = "playerId";
constexpr std::string_view kAvatarKey = "playerAvatar";
constexpr std::u32string_view kRemoved = U"<>&%;={}()'#\"$@\\/";
constexpr int kJpegQuality = 100;

}  // namespace

PlayerService::PlayerService(LifetimeRef life, IPlayerPrefsService& prefs, EventService& events, ISocialService& social)
    : prefs_(prefs), social_(social), lifetime_(life) {
    player_.playerId = prefs.GetString(kPlayerIdKey);
    player_.url = prefs.GetString(kAvatarKey);
    events.AddListener<SocialConnectionChangeEvent>(lifetime_, [this](const SocialConnectionChangeEvent&) {
        // Whoever is still signed in speaks for the player: a provider that signs out may leave another.
        player_.playerId = social_.PlayerId();
        if (player_.playerId.empty()) {
            prefs_.DeleteKey(kPlayerIdKey);
            prefs_.DeleteKey(kAvatarKey);
        } else {
            prefs_.SaveString(kPlayerIdKey, player_.playerId);
        }
    });
}

// The address is stored before the event goes out, so a listener that reads Player() already finds
// the new picture.
void PlayerService::ReplaceAvatar(const std::string& url) {
    player_.url = url;
    prefs_.SaveString(kAvatarKey, url);
    onAvatarChanged_.Invoke(url);
}

// The number runs from 999 to 99,999,998: a remainder of 0 gives 999, and the largest, 99,998,999,
// gives 99,999,998. A length of 0 or less leaves the name uncut.
std::string NameService::GetRandomName(int length) {
    constexpr std::uint32_t kLow = 999;
    constexpr std::uint32_t kHigh = 99'999'999;
    const std::uint32_t number = kLow + random_.NextBits() % (kHigh - kLow);
    const std::string name = translation_.Translate("SetName_PlaceholderName") + std::to_string(number);
    return length > 0 ? Shorten(name, length, false) : name;
}

// Works byte by byte: kRemoved holds only ASCII, and the bytes of a multi-byte UTF-8 character are
// all 0x80 or above, so such characters pass this step whole. For example, "a<b>" becomes "ab".
std::string NameService::Clean(std::string_view name) {
    std::string cleaned;
    cleaned.reserve(name.size());
    for (const char c : name) {
        if (kRemoved.find(static_cast<unsigned char>(c)) == std::u32string_view::npos) cleaned.push_back(c);
    }
    // Other players see the name in the rankings: what they would not see as it is meant goes too, as the server
    // holds every name to the same rule. The name popup keeps a typed name short enough for it.
    cleaned = WithoutHiddenCharacters(cleaned);
    return ShowsAsBlank(cleaned) ? "" : cleaned;
}

void NameService::SetName(LifetimeRef lifetime, std::string name, std::function<void()> onSuccess,
                          std::function<void()> onFailure) {
    std::string nickname = Clean(name);
    // A name with nothing left after cleaning is replaced, so the server is not sent an empty one.
    if (nickname.empty()) nickname = GetRandomName(0);
    framework_.Profile().ChangeProfileName(
        lifetime, nickname, [this, lifetime, nickname, onSuccess, onFailure](const ServerResponse& answer) {
            // Only a success means that the server has the name.
            if (!answer.IsSuccess()) return Dispatch(lifetime, onFailure);
            state_.GameState().name = nickname;
            Dispatch(lifetime, onSuccess);
        });
}

bool AvatarService::IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Two downloads of one address can be under way at once; the second to finish gets the first one's
// sprite, and its own bitmap is dropped.
Sprite AvatarService::Adopt(const std::string& url, Bitmap bitmap) {
    const auto known = avatars_.find(url);
    if (known != avatars_.end()) return known->second;
    Sprite sprite = sprites_.FromBitmap(std::move(bitmap), "avatar:" + url);
    avatars_.emplace(url, sprite);
    return sprite;
}

// An address that is neither http nor https ends here without a call to onLoaded, and the handler
// for a failed download is empty, so a caller needs something to show until a picture comes.
void AvatarService::Get(LifetimeRef lifetime, const std::string& url, std::function<void(Sprite)> onLoaded,
                        bool cache) {
    if (!IsWebAddress(url)) return;
    if (const auto known = avatars_.find(url); known != avatars_.end())
        return Dispatch(lifetime, onLoaded, known->second);
    if (cache && prefs_.HasKey(url)) {
        try {
            Bitmap bitmap = images_.Decode(FromBase64(prefs_.GetString(url)));
            return Dispatch(lifetime, onLoaded, Adopt(url, std::move(bitmap)));
        } catch (const std::exception& error) {
            // A damaged copy is fetched again.
            Log::Warning(std::string("A kept picture cannot be read: ") + error.what());
            prefs_.DeleteKey(url);
        }
    }
    www_.LoadTexture(lifetime, url,
                     [this, lifetime, url, onLoaded, cache](Bitmap bitmap) {
                         // The JPEG has to be made before Adopt moves the bitmap away. A damaged
                         // copy that was deleted above is written anew here.
                         if (cache && !prefs_.HasKey(url)) {
                             prefs_.SaveString(url, ToBase64(images_.EncodeJpeg(bitmap, kJpegQuality)));
                         }
                         Dispatch(lifetime, onLoaded, Adopt(url, std::move(bitmap)));
                     },
                     {});
}

}  // namespace Vantor
