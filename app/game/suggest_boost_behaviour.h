#pragma once

#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_suggest_boost_behaviour.h"
#include "app/game/game_peers.h"

namespace Vantor {

/// Names a booster for the last moves of a level, until the player sends one in.
class SuggestBoostBehaviour final : public ISuggestBoostBehaviour {
public:
    SuggestBoostBehaviour(const GamePeers& peers, IGame& game);

    Event<BoostType>& OnBoostSuggested() override { return onBoostSuggested_; }

    void Init() override;
    void MoveFinished() override;
    void Destroy() override { lifetime_.End(); }

private:
    bool FewMovesLeft() const;
    BoostType ChooseBoost() const;

    GamePeers peers_;
    IPlayedLevel& board_;
    std::vector<BoostType> unlocked_;  // the most helpful first
    bool suggesting_ = false;
    Event<BoostType> onBoostSuggested_;
    Lifetime lifetime_;
};

}  // namespace Vantor
