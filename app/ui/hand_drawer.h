#pragma once

#include "app/ui/contracts/i_view_tools.h"

namespace Vantor {

class ICarViews;

class HandDrawer final : public IHandDrawer {
public:
    explicit HandDrawer(ICarViews& views) : views_(views) {}

    void Draw(Point position, IBoardView& boardView, Vec3 rotation, int sortingOrder) override;
    void Draw(Vec2 worldPosition, bool shouldFlip, Vec3 rotation, int sortingOrder) override;
    void Say(std::string_view text, Rect pointedAt) override;
    void Undraw() override;

    Node GO() const override { return hand_; }
    Rect Reach() const override;
    Event<>& OnHandTouched() override { return onHandTouched_; }

private:
    void MakeHand();
    void Turn(bool flipped, Vec3 rotation) const;
    Rect Window() const;
    void KeepInsideWindow() const;
    /// Below the hand and what it shows, or else beside them, or else above them, within the window.
    void PlaceCaption(const Rect& pointedAt) const;
    /// Along one axis: 0 across, 1 up.
    void MirrorIfItFitsBetter(const Rect& window, int axis, float (*mirrored)(float)) const;

    ICarViews& views_;
    Node hand_;
    Node caption_;
    Event<> onHandTouched_;
};

}  // namespace Vantor
