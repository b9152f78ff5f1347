#pragma once

#include <string>

#include "app/ui/bases/views.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite_renderer.h"

namespace Vantor {

class MapScreen;

struct MapAvatarReferences : ViewReferences {
    Ref<SpriteRenderer> picture;
    Node placeholder;

    void Members(MemberVisitor& member) override;
};

/// A portrait on a level button. Places are in the map's space.
class MapAvatar final : public View<MapAvatarReferences> {
public:
    enum class Kind { Player, Friend, Fake };
    static constexpr PrefabType kPlayerPrefab{"MapPlayer", true};
    static constexpr PrefabType kFriendPrefab{"MapFriend", true};

    /// A fake player's `url` is a sprite's path. `stackPosition` counts the avatars below it on its button.
    MapAvatar(MapScreen& screen, Kind kind, std::string url, int level, int stackPosition);

    int Level() const { return level_; }
    /// Its place on its own button, and on another.
    Vec2 GetPosition() const;
    Vec2 GetPosition(int level) const;
    /// Puts it that many levels away from its own; beyond the last level it stays at the endless button.
    void SetPosition(int levelOffset);
    /// It stops, without completing, when the avatar is hidden.
    Tween MoveTo(Vec2 position, float duration);

private:
    void OnShow() override;
    void OnHidden() override;
    void ReplaceAvatar(const std::string& url);
    void SetPicture(const Sprite& sprite);
    Vec2 Above(Vec2 button) const;

    MapScreen& screen_;
    Kind kind_;
    std::string avatarUrl_;
    int level_;
    int stackPosition_;
};

}  // namespace Vantor
