#pragma once

#include "app/contracts/ui/i_view_tools.h"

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

    ICarViews& views_;
    Node hand_;
    Event<> onHandTouched_;
};

}  // namespace Vantor
