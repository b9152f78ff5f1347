#pragma once

#include <memory>

#include "app/ui/contracts/i_view.h"

namespace Vantor {

class IGame;
struct Reward;

struct WinStreakBadgeOptions {
    bool active = false;  ///< the level counts for the streak
    Callback onClick{};
    bool animateTier = false;
    bool allowStartTooltip = false;
};

/// What the events show on the level popups. Its slot among the views is empty in a build without them: ask with
/// `Find`. A widget becomes a child of its host, on the object that the host's template keeps for it.
class ILiveOpsWidgets {
public:
    virtual ~ILiveOpsWidgets() = default;

    virtual std::shared_ptr<IViewElement> MakeWinStreakEventPlayerBadge(WinStreakBadgeOptions options) = 0;
    /// Counts up what a won game adds to the progress event.
    virtual std::shared_ptr<IViewElement> MakeProgressBarPopupComponent(IGame& game) = 0;
    /// One reward of the win streak's tier. Several share a place, which lays them out.
    virtual std::shared_ptr<IViewElement> MakeWinStreakTierRewardControl(const Reward& reward) = 0;
};

}  // namespace Vantor
