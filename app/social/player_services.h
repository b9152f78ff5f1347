#pragma once

#include <map>

#include "app/common/contracts/primitives.h"
#include "app/social/contracts/i_avatar_service.h"
#include "app/social/contracts/i_name_service.h"
#include "app/social/contracts/i_player_service.h"
#include "engine/platform/images.h"
#include "engine/platform/system.h"

namespace Engine {
class SpriteLibrary;
}  // namespace Engine

namespace Vantor {

class EventService;
class IGameStateService;
class IPlayerPrefsService;
class ISocialService;
class ITranslationService;
class IWwwService;
class ZFramework;

/// The local player's id and picture, kept across starts until a sign-out.
class PlayerService final : public IPlayerService {
public:
    PlayerService(LifetimeRef life, IPlayerPrefsService& prefs, EventService& events, ISocialService& social);

    Vantor::Player& Player() override { return player_; }
    Event<const std::string&>& OnAvatarChanged() override { return onAvatarChanged_; }
    void ReplaceAvatar(const std::string& url) override;

private:
    IPlayerPrefsService& prefs_;
    ISocialService& social_;
    Vantor::Player player_;
    Event<const std::string&> onAvatarChanged_;
    Lifetime lifetime_;
};

class NameService final : public INameService {
public:
    NameService(IRandom& random, ITranslationService& translation, ZFramework& framework, IGameStateService& state)
        : random_(random), translation_(translation), framework_(framework), state_(state) {}

    std::string GetRandomName(int length) override;
    void SetName(LifetimeRef lifetime, std::string name, std::function<void()> onSuccess,
                 std::function<void()> onFailure) override;

    /// Without the characters that could break markup, a query or a path, nor those that the rule of every player's
    /// name refuses (shared/names.h); empty when nothing but white space is left.
    static std::string Clean(std::string_view name);

private:
    IRandom& random_;
    ITranslationService& translation_;
    ZFramework& framework_;
    IGameStateService& state_;
};

/// Pictures by address, fetched once a run; the player's own is also kept on the device.
class AvatarService final : public IAvatarService {
public:
    AvatarService(SpriteLibrary& sprites, const IImageCodec& images, IPlayerPrefsService& prefs, IWwwService& www)
        : sprites_(sprites), images_(images), prefs_(prefs), www_(www) {}

    void Get(LifetimeRef lifetime, const std::string& url, std::function<void(Sprite)> onLoaded, bool cache) override;

    static bool IsWebAddress(std::string_view url);

private:
    Sprite Adopt(const std::string& url, Bitmap bitmap);

    SpriteLibrary& sprites_;
    const IImageCodec& images_;
    IPlayerPrefsService& prefs_;
    IWwwService& www_;
    std::map<std::string, Sprite> avatars_;
};

}  // namespace Vantor
