/*
 * Places a portrait above a level button or the endless button and keeps its picture up to date.
 * Showing it parents it to the map, sets its place and depth, and puts up the placeholder before a
 * picture is requested. Pictures come from the sprite factory for fake players and from the avatar
 * service for the others, and both end in `SetPicture`. Requests, subscriptions and moves are
 * bound to the time until the avatar is hidden.
 */
#include "app/map/views/map_avatar.h"

#include <algorithm>

#include "app/assets/sprite_service.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_screen.h"
#include "app/social/contracts/i_avatar_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

namespace {

constexpr float kHeight = 1.04F;
constexpr float kStackStep = 0.24F;
constexpr float kEndlessHeight = 1.6F;
constexpr float kOffsetX = -0.048F;
constexpr float kPictureWidth = 1.16F;  // in the pin's own units

}  // namespace

void MapAvatarReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Picture", picture);
    member("Placeholder", placeholder);
}

MapAvatar::MapAvatar(MapScreen& screen, Kind kind, std::string url, int level, int stackPosition)
    : View(screen.Views(), kind == Kind::Player ? kPlayerPrefab : kFriendPrefab),
      screen_(screen),
      kind_(kind),
      avatarUrl_(std::move(url)),
      level_(level),
      stackPosition_(stackPosition) {}

Vec2 MapAvatar::Above(Vec2 button) const {
    return button + Vec2(0, kHeight + static_cast<float>(stackPosition_) * kStackStep);
}

// The endless button is used only when the level is past `MaxLevel` and the gatekeeper has endless
// levels on. The lowest avatar there stands 1.04 + 1.6 = 2.64 above it.
Vec2 MapAvatar::GetPosition() const {
    const bool endless = level_ > Services<MapViewServices>().EpisodeService().MaxLevel() &&
                         ApplicationServices().SettingsService().GetGatekeeper().endlessLevelActive;
    if (endless) return Above(screen_.Provider().EndlessLevelButtonPosition(false)) + Vec2(0, kEndlessHeight);
    return Above(screen_.Provider().GetButtonPosition(level_));
}

// Unlike the overload without a level, this one shifts the portrait slightly to the left and never
// considers the endless button.
Vec2 MapAvatar::GetPosition(int level) const {
    return Above(screen_.Provider().GetButtonPosition(level)) + Vec2(kOffsetX, 0);
}

void MapAvatar::SetPosition(int levelOffset) {
    // Levels start at 1, so level 3 with an offset of -5 gives 1, not -2.
    const int level = std::max(1, level_ + levelOffset);
    Go().SetLocalPosition(level < Services<MapViewServices>().EpisodeService().MaxLevel() ? GetPosition(level)
                                                                                          : GetPosition());
}

Tween MapAvatar::MoveTo(Vec2 position, float duration) {
    return Tween(UntilHidden(), Go()).MoveLocal(position, duration, Ease::Linear);
}

void MapAvatar::OnShow() {
    // The lower in the stack is in front, and the player before everybody.
    const int depth = stackPosition_ - (kind_ == Kind::Player ? 1 : 0);
    Go().SetParent(screen_.MapParent());
    // A smaller depth is nearer the front: at the bottom of a stack the player gets -1 and a
    // friend 0, and the next friend up gets 1.
    Go().SetLocalPosition(Vec3(GetPosition(), static_cast<float>(depth)));
    // The placeholder stays up until a picture arrives, or for good when the url is empty.
    SetPicture({});
    ReplaceAvatar(avatarUrl_);
    if (kind_ != Kind::Player) return;
    Services<MapViewServices>().PlayerService().OnAvatarChanged().Subscribe(
        UntilHidden(), [this](const std::string& url) { ReplaceAvatar(url); });
}

void MapAvatar::OnHidden() {
    screen_.AvatarController().Forget(*this);
}

void MapAvatar::ReplaceAvatar(const std::string& url) {
    // An empty url leaves the present picture alone.
    if (url.empty()) return;
    if (kind_ == Kind::Fake) return SetPicture(ApplicationServices().SpriteFactoryService().Get(url));
    Services<MapViewServices>().AvatarService().Get(
        UntilHidden(), url, [this](const Sprite& sprite) { SetPicture(sprite); }, kind_ == Kind::Player);
}

void MapAvatar::SetPicture(const Sprite& sprite) {
    const Ref<SpriteRenderer> picture = Component().picture;
    Component().placeholder.SetActive(!sprite);
    picture->GetNode().SetActive(static_cast<bool>(sprite));
    picture->SetSprite(sprite);
    // Scales by width alone, so portraits come out equally wide and keep their proportions. At 100
    // pixels per unit, a sprite 232 pixels wide would get 1.16 × 100 / 232 = 0.5. Without a sprite
    // there is no width to divide by.
    if (sprite) picture->GetNode().SetLocalScale(kPictureWidth * kPixelsPerUnit / sprite.Size().x);
}

}  // namespace Vantor
