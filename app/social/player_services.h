#pragma once

#include <map>

#include "app/common/contracts/i_car_services.h"
#include "app/social/contracts/i_avatar_service.h"
#include "app/social/contracts/i_name_service.h"
#include "app/social/contracts/i_player_service.h"
#include "engine/platform/images.h"

namespace Vantor {

/// The local player's id and picture, kept across starts until a sign-out.
class PlayerService final : public IPlayerService {
public:
    explicit PlayerService(ICarServices& services);

    Vantor::Player& Player() override { return player_; }
    Event<const std::string&>& OnAvatarChanged() override { return onAvatarChanged_; }
    void ReplaceAvatar(const std::string& url) override;

private:
    ICarServices& services_;
    Vantor::Player player_;
    Event<const std::string&> onAvatarChanged_;
    Lifetime lifetime_;
};

class NameService final : public INameService {
public:
    explicit NameService(ICarServices& services) : services_(services) {}

    std::string GetRandomName(int length) override;
    void SetName(LifetimeRef lifetime, std::string name, std::function<void()> onSuccess,
                 std::function<void()> onFailure) override;

    /// Without the characters that could break markup, a query or a path.
    static std::string Clean(std::string_view name);

private:
    ICarServices& services_;
};

/// Pictures by address, fetched once a run; the player's own is also kept on the device.
class AvatarService final : public IAvatarService {
public:
    explicit AvatarService(ICarServices& services) : services_(services) {}

    void Get(LifetimeRef lifetime, const std::string& url, std::function<void(Sprite)> onLoaded, bool cache) override;

    static bool IsWebAddress(std::string_view url);

private:
    Sprite Adopt(const std::string& url, Bitmap bitmap);

    ICarServices& services_;
    std::map<std::string, Sprite> avatars_;
};

}  // namespace Vantor
