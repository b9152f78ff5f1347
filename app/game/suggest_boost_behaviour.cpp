/*
 * Advises a booster when a level is nearly out of moves. The first finished move with 5 or fewer
 * left picks one booster, and the event then repeats it frame after frame for as long as lifetime_
 * lasts. A booster sent in during that stretch makes the behaviour detach itself.
 */
#include "app/game/suggest_boost_behaviour.h"

#include "app/foundation/rx_service.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/platform/i_platform.h"
#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {

namespace {

constexpr int kSuggestOnMovesLeft = 5;
constexpr BoostType kBoostsInSuggestionOrder[] = {BoostType::POLICE, BoostType::CLOWN, BoostType::JOKER};

}  // namespace

SuggestBoostBehaviour::SuggestBoostBehaviour(const GamePeers& peers, IGame& game)
    : peers_(peers), board_(game.Controller()), lifetime_(game.Life()) {
    // Checked once, here: a booster unlocked later in the game is not considered. The order of the
    // table carries over to unlocked_.
    for (const BoostType type : kBoostsInSuggestionOrder) {
        if (peers.boosts->IsUnlocked(type)) unlocked_.push_back(type);
    }
}

void SuggestBoostBehaviour::Init() {
    board_.SpawnController().OnBeforeSpawn().Subscribe(lifetime_, [this](PlayerInputType type, Point) {
        if (type == PlayerInputType::Boost && FewMovesLeft()) board_.BehaviourController().DetachBehaviour(*this);
    });
}

void SuggestBoostBehaviour::MoveFinished() {
    if (suggesting_ || !FewMovesLeft()) return;
    suggesting_ = true;
    // The choice is made when the callback is built, so a random pick does not change from frame
    // to frame.
    peers_.rx.EachFrame(lifetime_, [this, boost = ChooseBoost()](float) { onBoostSuggested_.Invoke(boost); });
}

bool SuggestBoostBehaviour::FewMovesLeft() const {
    return board_.MovesLeftController().Count() <= kSuggestOnMovesLeft;
}

BoostType SuggestBoostBehaviour::ChooseBoost() const {
    const Boosts& stock = peers_.state.GameState().boosts;
    // Stock comes before purchase: with POLICE at 0 and JOKER at 2, both unlocked, JOKER is named.
    // With both at 0, JOKER is struck out below and POLICE remains.
    for (const BoostType type : unlocked_) {
        if (stock.GetBoostCount(type) > 0) return type;
    }
    std::vector<BoostType> worthBuying = unlocked_;
    std::erase(worthBuying, BoostType::JOKER);
    if (worthBuying.empty()) return BoostType::NONE;
    const int index = peers_.random.Range(0, static_cast<int>(worthBuying.size()));
    return worthBuying[static_cast<std::size_t>(index)];
}

}  // namespace Vantor
