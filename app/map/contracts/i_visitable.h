#pragma once

#include "app/map/contracts/i_map_entrance.h"

namespace Vantor {

/// A step of the map's entrance that a feature brings with it, in one of the views' slots below. While its slot is
/// empty the chain passes through.
class IVisitable {
public:
    virtual ~IVisitable() = default;

    /// The chain goes on when the task ends, unless `Abort` has been added to `state`. `visit` ends when the map is
    /// left, and `state` with it.
    virtual Task<> Accept(LifetimeRef visit, MapEntranceState& state) = 0;
};

// Asked when their feature is due to be introduced; they unlock it in full.
struct SpinTutorialSlot;
struct RewardRushTutorialSlot;
// Asked at every visit.
struct StarRaceProgressSlot;
struct WinStreakIntroductionSlot;

}  // namespace Vantor
