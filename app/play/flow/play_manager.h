#pragma once

#include <functional>
#include <optional>

#include "app/game/contracts/i_game_hud.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/play/contracts/i_seeds_provider.h"
#include "app/play/flow/game_logger.h"
#include "app/play/flow/play_peers.h"

namespace Vantor {

/// Takes the levels of one game type, one at a time, from their cost to their settlement. A subclass says what a
/// start, a win and a loss mean for its type.
class PlayManager : public IPlayManager {
public:
    Event<const LastGameInfo&>& OnPlayManagerSettle() final { return onPlayManagerSettle_; }
    Event<IGame&>& OnShowLevelWin() { return onShowLevelWin_; }
    Event<IGame&>& OnShowLevelLose() { return onShowLevelLose_; }

    std::shared_ptr<IGame> Game() const final { return game_; }
    Vantor::GameType GameType() const final { return type_; }
    Vantor::GameType StartedAs() const override { return type_; }
    int Position() const final { return game_ ? game_->Position() : 0; }
    int CurrentLevel() const final { return currentLevel_; }
    int CurrentId() const final { return currentId_; }

    IGameInput* Input() const final { return input_; }
    IGameLogger& GameLogger() const final { return *logger_; }
    IResourceController& ResourceController() const final { return *resource_; }

    /// Builds the game and takes what it costs. With `replaySeeds` nothing is left to chance.
    /// This and `Run` throw `LevelError`, and then the level has cost nothing.
    void Init(IGameHud& hud, std::shared_ptr<Board> board, int freeMoves, std::optional<GameSeedsModel> replaySeeds);
    /// Plays the intro, after which the player has the board and `onLoaded` is called.
    void Run(std::function<void()> onLoaded);

    void ReinitGateKeeper() final;
    void GameForfeit() final;
    /// Settles a game that is still open as `Terminate`, and destroys it.
    void GameQuit();
    /// Destroys the game without settling it.
    void Reset();

protected:
    PlayManager(const PlayPeers& peers, Vantor::GameType type, std::unique_ptr<IResourceController> resource,
                std::unique_ptr<ISeedsProvider> seeds);

    /// The number of the level that is about to be played, and the id of its event's occurrence.
    virtual int Level() const = 0;
    virtual int Id() const { return 0; }
    virtual void OnBegin() {}
    virtual void OnWon(const IGame& game) = 0;
    virtual void OnLost() {}

    PlayPeers peers_;

private:
    enum class Phase { Idle, Built, Intro, Playing, Offering, Over };

    GameSeedsModel ChooseSeeds(const Board& board);
    void StartGame();
    void OutOfMoves();
    /// Ends the player's part. False when it has not begun, or has ended before.
    bool TryClose();
    void Won();
    void Lost();
    void Settle(GameResult result);

    Vantor::GameType type_;
    std::unique_ptr<IResourceController> resource_;
    std::unique_ptr<ISeedsProvider> seeds_;
    std::unique_ptr<Vantor::GameLogger> logger_;
    Event<const LastGameInfo&> onPlayManagerSettle_;
    Event<IGame&> onShowLevelWin_;
    Event<IGame&> onShowLevelLose_;

    Phase phase_ = Phase::Idle;
    std::shared_ptr<IGame> game_;
    IGameHud* hud_ = nullptr;
    IGameInput* input_ = nullptr;  // the game's
    int currentLevel_ = 0;
    int currentId_ = 0;
    bool owesSettlement_ = false;        // from the end of the intro
    std::optional<Lifetime> reporting_;  // from then until the result has been reported
};

}  // namespace Vantor
