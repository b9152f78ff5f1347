#pragma once

#include "app/foundation/input_button.h"
#include "app/map/views/avatar_creator.h"
#include "app/ui/bases/base_gui.h"

namespace Vantor {

class MapScreen;

/// Something on the road that opens a level start popup, with the avatars that stand on it.
class BaseMapButton : public BaseGui {
public:
    void Destroy() override;

protected:
    BaseMapButton(MapScreen& screen, std::string_view prefab, Vec2 place);

    virtual bool IsUnlocked() const = 0;
    virtual bool AcceptsInput() const = 0;
    virtual void Open() = 0;

    void SetLook(bool pressed);
    void UpdateAvatars(int level);
    MapScreen& Screen() const { return screen_; }
    /// Ends at `Destroy`, after which the object is somebody else's.
    LifetimeRef OnMap() const { return onMap_; }

private:
    void OnButtonClicked(InputButton::State state);

    MapScreen& screen_;
    MapAvatars avatars_;
    Lifetime onMap_;
};

/// A level: its number, its lock and its stars.
class MapButton final : public BaseMapButton {
public:
    MapButton(MapScreen& screen, int index);

private:
    bool IsUnlocked() const override;
    bool AcceptsInput() const override;
    void Open() override;
    void Refresh();

    int index_;
};

/// Stands beyond the last level.
class EndlessLevelButton final : public BaseMapButton {
public:
    explicit EndlessLevelButton(MapScreen& screen);

private:
    bool IsUnlocked() const override;
    bool AcceptsInput() const override;
    void Open() override;

    int maxLevel_;
};

}  // namespace Vantor
