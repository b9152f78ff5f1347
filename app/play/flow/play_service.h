/*
 * Gathers the starting, restarting and ending of games behind one interface, and offers the events
 * that tell the rest of the app how a game proceeds. Listeners subscribe through accessors that
 * hand out references to events stored here, except for the continues popup, whose event belongs
 * to a peer. The current manager, its HUD, the last game's info and the seeds for the next game
 * are kept between calls, so a call can depend on what an earlier one left behind.
 */
#pragma once

#include "app/game/contracts/continues.h"
#include "app/game/contracts/i_game_screens.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/flow/play_managers.h"

namespace Vantor {

class PlayService final : public IPlayService {
public:
    PlayService(PlayPeers peers, const SeedsProvider::Peers& seeds);

    Event<std::function<void()>>& OnShowGameLoader() override { return onShowGameLoader_; }
    Event<IGame&>& OnStart() override { return onStart_; }
    Event<IGame&>& OnLoaded() override { return onLoaded_; }
    // Forwards the peer's own event, so `peers_.continues` has to be usable by the time somebody
    // subscribes.
    Event<const ShowPopupParameters&>& OnShowContinuesPopup() override { return peers_.continues->OnShowPopup(); }
    Event<GameResult>& OnGameSettle() override { return onGameSettle_; }
    Event<IGame&>& OnShowLevelWin() override { return onShowLevelWin_; }
    Event<IGame&>& OnShowLevelLose() override { return onShowLevelLose_; }
    Event<const ShowNoResourceParameters&>& OnShowNoResource() override { return onShowNoResource_; }
    Event<>& OnGameEnd() override { return onGameEnd_; }

    // The field defaults to null, so a caller has to check the result before using it.
    IPlayManager* Manager() const override { return manager_; }
    // Returns a copy, which a later game does not change under the caller; it is empty as long as
    // no info has been stored.
    std::optional<Vantor::LastGameInfo> LastGameInfo() const override { return lastGameInfo_; }

    void StartNormalGame(std::shared_ptr<Board> board, int freeMoves) override;
    void StartEndlessLevelGame(std::shared_ptr<Board> board, int freeMoves) override;
    void StarGrandPrixEndlessLevelGame(std::shared_ptr<Board> board, int freeMoves) override;
    void StartRewardRushGame(std::shared_ptr<Board> board) override;
    void StartRewardRushExtendedGame(std::shared_ptr<Board> board) override;
    void StartTropicalAdventureGame(std::shared_ptr<Board> board) override;
    void StartFirstGame() override;

    // Holds a single set: a second call before the next game replaces the first.
    void UseSeedsForNextGame(GameSeedsModel seeds) override { nextSeeds_ = std::move(seeds); }

    void Restart(std::function<void()> onFail) override;
    void Reload(std::shared_ptr<Board> board) override;
    void EndGame() override;

private:
    void StartOnMapScreen(GameType type, std::shared_ptr<Board> board, int freeMoves);
    std::shared_ptr<IGameScreen> ShowMapGameScreen(const Board& board);
    /// The screen has been shown, which has ended a level on another kind of screen.
    void Enter(GameType type, std::shared_ptr<IGameScreen> screen);
    void Start(std::shared_ptr<Board> board, int freeMoves);
    void RestartWith(std::shared_ptr<Board> board, int freeMoves);
    /// Null for a level that cannot be built.
    std::shared_ptr<IGame> Build(std::shared_ptr<Board> board, int freeMoves);
    void Run();
    void GiveUp(const std::exception& error);
    void OnManagerSettled(const Vantor::LastGameInfo& info);

    PlayPeers peers_;
    PlayManagers managers_;
    PlayManager* manager_ = nullptr;
    IGameHud* hud_ = nullptr;  // of the screen that the manager plays on
    std::optional<Vantor::LastGameInfo> lastGameInfo_;
    std::optional<GameSeedsModel> nextSeeds_;

    Event<std::function<void()>> onShowGameLoader_;
    Event<IGame&> onStart_, onLoaded_, onShowLevelWin_, onShowLevelLose_;
    Event<GameResult> onGameSettle_;
    Event<const ShowNoResourceParameters&> onShowNoResource_;
    Event<> onGameEnd_;
    // Declared last and therefore destroyed first, while the events and managers above still exist
    // for whatever is tied to it.
    Lifetime lifetime_;
};

}  // namespace Vantor
