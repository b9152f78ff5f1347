/*
 * Declares the service that makes, hands out and ends the active game. Callers share ownership of
 * the game they receive, so the object can outlast its place in this service.
 */
#pragma once

#include "app/game/contracts/i_game_service.h"
#include "app/game/game_peers.h"

namespace Vantor {

class Game;

class GameService final : public IGameService {
public:
    explicit GameService(GamePeers peers);

    Event<>& OnDestroyGame() override { return onDestroyGame_; }

    IGameViewModel& GameViewModel() const override;
    void SetGameViewModel(std::shared_ptr<IGameViewModel> viewModel) override { viewModel_ = std::move(viewModel); }

    bool InGame() const override { return game_ != nullptr; }
    std::shared_ptr<IGame> Game() const override;

    std::shared_ptr<IGame> CreateGame(Rect gameAnchors, std::shared_ptr<Board> board, GameInitData initData) override;
    IGameInitProcess& InitProcess() override { return *initProcess_; }
    IGameInput& CreateInput(IGameHud& hud) override;
    void DestroyActiveGame() override;

    GameTarget CreateTargetSettings(const TargetData& target) const override;

private:
    GameSettings CreateGameSettings(const GameInitData& initData, Board& board) const;
    Rect CalculateGameRect(Rect anchors) const;

    // Declared before initProcess_, which is given a reference to this member while the service is
    // constructed.
    GamePeers peers_;
    std::unique_ptr<IGameInitProcess> initProcess_;
    std::shared_ptr<IGameViewModel> viewModel_;
    // Qualified because the method Game hides the class name inside this class.
    std::shared_ptr<Vantor::Game> game_;
    Event<> onDestroyGame_;
    // Declared last and so destroyed first: its end callback reads game_, which must still exist.
    Lifetime lifetime_;
};

}  // namespace Vantor
