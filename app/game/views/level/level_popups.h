/*
 * Declares the ILevelPopups implementation, which keeps no state between calls: what is shown
 * follows from the arguments and from what the services report at that moment.
 */
#pragma once

#include "app/game/contracts/i_level_popups.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

class LevelPopups final : public ILevelPopups {
public:
    explicit LevelPopups(ICarViews& views) : views_(views) {}

    PopupPtr ShowLevelStart(std::shared_ptr<Board> board, GameType gameType, LevelStartSource source, Callback onClose,
                            bool isRetry) override;
    PopupPtr ShowLevelWin(IGame& game, bool skipStarsAnim, bool shouldAnimateWinStreakTier) override;
    PopupPtr ShowLevelLose(IGame& game, GameExitType exit) override;
    PopupPtr ShowOnLevelEnd(IGame& game, GameExitType exit, const LosingFlowConfig* losingFlowConfig) override;
    PopupPtr ShowLevelWonCoinAnimation(Vec2 startPos, Vec2 endPos, int coins) override;

private:
    // Not owned; it has to outlive this object and the callbacks made here.
    ICarViews& views_;
};

}  // namespace Vantor
