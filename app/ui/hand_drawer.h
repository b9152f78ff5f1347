#pragma once

#include "app/ui/contracts/i_view_tools.h"

namespace Vantor {

class ICarViews;

class HandDrawer final : public IHandDrawer {
public:
    explicit HandDrawer(ICarViews& views) : views_(views) {}

    void Draw(Point position, IBoardView& boardView, Vec3 rotation, int sortingOrder) override;
    void Draw(Vec2 worldPosition, bool shouldFlip, Vec3 rotation, int sortingOrder) override;
    void Undraw() override;

    Node GO() const override { return hand_; }
    Event<>& OnHandTouched() override { return onHandTouched_; }

private:
    void MakeHand();
    void Turn(bool flipped, Vec3 rotation) const;
    /// The box that the hand covers at any moment of its tap.
    Rect Reach() const;
    void KeepInsideWindow() const;
    /// Along one axis: 0 across, 1 up.
    void MirrorIfItFitsBetter(const Rect& window, int axis, float (*mirrored)(float)) const;

    ICarViews& views_;
    Node hand_;
    Event<> onHandTouched_;
};

}  // namespace Vantor
