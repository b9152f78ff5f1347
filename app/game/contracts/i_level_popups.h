#pragma once

#include "app/common/model/game_type.h"
#include "app/ui/contracts/i_popup.h"

namespace Jastrel::Gameplay {
struct Board;
}

namespace Vantor {

class IGame;
struct LosingFlowConfig;

enum class GameExitType;
enum class LevelStartSource;

/// The popups that start and end a level.
class ILevelPopups {
public:
    virtual ~ILevelPopups() = default;

    /// The win streak's pause notice may come first; `onClose` still reaches the popup after it.
    virtual PopupPtr ShowLevelStart(std::shared_ptr<Board> board, GameType gameType, LevelStartSource source = {},
                                    Callback onClose = {}, bool isRetry = false) = 0;
    virtual PopupPtr ShowLevelWin(IGame& game, bool skipStarsAnim = false, bool shouldAnimateWinStreakTier = true) = 0;
    virtual PopupPtr ShowLevelLose(IGame& game, GameExitType exit) = 0;
    /// The retry popup while the losing flow is enabled, else the lose popup. The configuration may be null.
    virtual PopupPtr ShowOnLevelEnd(IGame& game, GameExitType exit, const LosingFlowConfig* losingFlowConfig) = 0;
    virtual PopupPtr ShowLevelWonCoinAnimation(Vec2 startPos, Vec2 endPos, int coins) = 0;
};

}  // namespace Vantor
