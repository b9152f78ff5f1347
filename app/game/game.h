#pragma once

#include "app/game/board/board_input.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game_service.h"
#include "app/game/game_history.h"
#include "app/game/game_peers.h"
#include "gameplay/setup/game_session.h"

namespace Vantor {

/// Joins the rules of one played level to its view and to the player's input.
class Game final : public IGame {
public:
    /// Throws `LevelError`.
    Game(const GamePeers& peers, std::shared_ptr<Jastrel::Gameplay::Board> board, GameSettings settings,
         const GameInitData& initData, std::unique_ptr<IOwnedBoardView> view);

    LifetimeRef Life() const override { return lifetime_; }

    const std::string& GameId() const override { return gameId_; }
    GameType Type() const override { return type_; }
    int Position() const override { return board_->position; }
    const Jastrel::Gameplay::Board& Board() const override { return *board_; }
    const std::shared_ptr<Jastrel::Gameplay::Board>& SharedBoard() const override { return board_; }
    const GameSettings& Settings() const override { return Controller().Settings(); }
    const BoardModel& Model() const override { return Controller().Model(); }

    GameSession& Session() const override { return *session_; }
    IPlayedLevel& Controller() const override { return session_->Controller(); }
    IOwnedBoardView& View() const override { return *view_; }
    IGameHistory& History() const override { return *history_; }

    StarController& Stars() const override { return session_->Stars(); }
    IBoostController& Boost() const override { return session_->Boost(); }
    IGarageController& Garage() const override { return session_->Garage(); }

    void Advise(std::unique_ptr<ISuggestBoostBehaviour> advice) override;
    ISuggestBoostBehaviour* SuggestBoost() const override;

    void Init() override;
    void Start() override { session_->Start(); }
    IGameInput& CreateInput(IGameHud& hud);
    void Update(float deltaTime);
    /// Safe at any step, inside a callback, and twice.
    void Destroy();

private:
    GamePeers peers_;  // its own, since it may outlive the service that made it
    std::shared_ptr<Jastrel::Gameplay::Board> board_;
    GameType type_;
    std::string gameId_;
    std::unique_ptr<IOwnedBoardView> view_;  // before the session, which holds its presentation
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<GameHistory> history_ = std::make_unique<GameHistory>();
    std::unique_ptr<HumanInput> input_;
    std::vector<ISuggestBoostBehaviour*> advice_;  // in the order attached
    Lifetime lifetime_;
};

}  // namespace Vantor
