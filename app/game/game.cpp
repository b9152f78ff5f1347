/*
 * Drives one level by passing each step to the session and the view. Setup and each frame go to
 * the session first, teardown to the view first, and the lifetime tells a running update that the
 * game has ended.
 */
#include "app/game/game.h"

#include <algorithm>

#include "app/game/contracts/i_suggest_boost_behaviour.h"
#include "engine/platform/i_platform.h"
#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/setup/level_error.h"

namespace Vantor {

namespace {

std::string NewGameId(IRandom& random) {
    std::string id = random.Guid();
    // Each place counts the dashes already put in: 8, 12+1, 16+2, 20+3, so 32 digits become groups
    // of 8-4-4-4-12.
    for (const std::size_t place : {8U, 13U, 18U, 23U}) id.insert(place, 1, '-');
    return id;
}

SessionOptions OptionsFor(const GameInitData& initData, IRandom& random) {
    // The fallback is evaluated even when a seed is given, so a replay also takes one draw from
    // `random`.
    return {.wildcardSeed = initData.wildcardSeed.value_or(static_cast<int>(random.NextBits() >> 1))};
}

}  // namespace

Game::Game(const GamePeers& peers, std::shared_ptr<Jastrel::Gameplay::Board> board, GameSettings settings,
           const GameInitData& initData, std::unique_ptr<IOwnedBoardView> view)
    : peers_(peers),
      board_(std::move(board)),
      type_(initData.type),
      gameId_(NewGameId(peers.random)),
      view_(std::move(view)),
      session_(std::make_unique<GameSession>(*board_, std::move(settings), view_->Presentation(),
                                             OptionsFor(initData, peers.random))),
      lifetime_(peers.lifetime) {}

void Game::Init() {
    BlameLevel(*board_, [this] { session_->Init(); });
    view_->Init();
    history_->Follow(lifetime_, session_->Controller());
}

void Game::Advise(std::unique_ptr<ISuggestBoostBehaviour> advice) {
    // Taken before the move, which leaves `advice` null.
    advice_.push_back(advice.get());
    Controller().BehaviourController().AttachBehaviour(std::move(advice));
}

ISuggestBoostBehaviour* Game::SuggestBoost() const {
    const std::vector<IBehaviour*>& attached = Controller().BehaviourController().Behaviours();
    // A detached advice may be gone while its pointer stays in `advice_`, so pointers are only
    // compared here, not followed. With A detached and B attached, B is returned.
    const auto found = std::find_if(advice_.begin(), advice_.end(), [&attached](IBehaviour* advice) {
        return std::find(attached.begin(), attached.end(), advice) != attached.end();
    });
    return found == advice_.end() ? nullptr : *found;
}

IGameInput& Game::CreateInput(IGameHud& hud) {
    input_ = std::make_unique<HumanInput>(
        HumanInput::Peers{.runtime = peers_.runtime, .rx = peers_.rx, .events = peers_.events, .boosts = peers_.boosts},
        *this, hud);
    return *input_;
}

void Game::Update(float deltaTime) {
    session_->Update(deltaTime);
    // The session's update can lead to `Destroy`, after which the view must not be updated.
    if (lifetime_.Alive()) view_->Update(deltaTime);
}

void Game::Destroy() {
    history_->Close();
    // Ends before the view and session are torn down, so work bound to it stops while both still
    // exist.
    lifetime_.End();
    view_->Destroy();
    session_->Destroy();
}

}  // namespace Vantor
