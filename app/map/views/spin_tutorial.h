#pragma once

#include "app/map/contracts/i_visitable.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

/// Introduces the daily spin when the player reaches it: a word on it, its badge flies up to the icon, and a tap on
/// the icon opens the first spin, which is free. The spin is unlocked in full as that spin opens.
class SpinTutorial final : public IVisitable {
public:
    explicit SpinTutorial(ICarViews& views) : views_(views) {}

    Task<> Accept(LifetimeRef visit, MapEntranceState& state) override;

private:
    ICarViews& views_;
};

/// Where the game has a daily spin.
void AddSpinTutorial(ICarViews& views);

}  // namespace Vantor
