#pragma once

#include "app/common/model/game_type.h"
#include "app/game/contracts/game_view_services.h"
#include "gameplay/level/board.h"

namespace Vantor {

class IApplicationServices;

/// The parts that a level's popup has only at times.
enum class PopupComponent {
    TopFuel,
    EndlessLevels,
    CoinReward,
    ProgressBar,
    WinStreakBadge,
    LevelLostPromo,
    RescuePack
};

/// Decides which of them suit a level, by the state of the services at the moment of asking.
class PopupComponentActivator {
public:
    PopupComponentActivator(const IApplicationServices& shared, GameViewServices services, const Board& board,
                            GameType gameType)
        : shared_(shared), services_(services), position_(board.position), gameType_(gameType) {}

    bool ShouldBeActive(PopupComponent component) const;

private:
    bool IsCoinRewardActive() const;
    bool IsProgressBarComponentActive() const;
    bool IsWinStreakEventLevel() const;
    bool HasLevelLostOffer() const;

    const IApplicationServices& shared_;
    GameViewServices services_;
    int position_;
    GameType gameType_;
};

/// The levels that cost a life, as opposed to those of the events.
inline bool IsMapGame(GameType type) {
    return type == GameType::RegularGame || type == GameType::EndlessLevels;
}

inline bool IsRewardRush(GameType type) {
    return type == GameType::RewardRush || type == GameType::RewardRushExtended;
}

}  // namespace Vantor
