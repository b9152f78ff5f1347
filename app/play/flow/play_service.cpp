/*
 * Starts, restarts and ends games by choosing the manager for a type and passing on its events. A
 * start shows the screen, Enter makes the manager and HUD current, Build prepares the game, and
 * Run plays it once the loader calls back. manager_ is null while no level is open, so the calls
 * that need one return early. Listeners may leave the level during an event, so the code checks
 * again after raising one. A level that cannot start ends in GiveUp.
 */
#include "app/play/flow/play_service.h"

#include "app/map/contracts/i_map_screen.h"
#include "app/play/flow/first_level_measurement.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_common_popups.h"
#include "gameplay/setup/level_error.h"
#include "shared/log.h"

namespace Vantor {

PlayService::PlayService(PlayPeers peers, const SeedsProvider::Peers& seeds)
    : peers_(peers), managers_(CreatePlayManagers(peers_, seeds)), lifetime_(peers_.lifetime) {
    // Subscribes to all managers once, so listeners of the service need not know which one is
    // playing.
    for (const auto& [type, manager] : managers_) {
        manager->OnPlayManagerSettle().Subscribe(lifetime_, [this](const auto& info) { OnManagerSettled(info); });
        manager->OnShowLevelWin().Subscribe(lifetime_, [this](IGame& game) { onShowLevelWin_.Invoke(game); });
        manager->OnShowLevelLose().Subscribe(lifetime_, [this](IGame& game) { onShowLevelLose_.Invoke(game); });
    }
}

void PlayService::StartNormalGame(std::shared_ptr<Board> board, int freeMoves) {
    StartOnMapScreen(GameType::RegularGame, std::move(board), freeMoves);
}

void PlayService::StartEndlessLevelGame(std::shared_ptr<Board> board, int freeMoves) {
    StartOnMapScreen(GameType::EndlessLevels, std::move(board), freeMoves);
}

void PlayService::StarGrandPrixEndlessLevelGame(std::shared_ptr<Board> board, int freeMoves) {
    StartOnMapScreen(GameType::GoldenGrandPrix, std::move(board), freeMoves);
}

void PlayService::StartRewardRushGame(std::shared_ptr<Board> board) {
    // The argument is evaluated first, so the new screen is already up when Enter deals with a
    // level that is still open.
    Enter(GameType::RewardRush, peers_.screens->ShowRewardRushGame());
    Start(std::move(board), 0);
}

void PlayService::StartRewardRushExtendedGame(std::shared_ptr<Board> board) {
    Enter(GameType::RewardRushExtended, peers_.screens->ShowRewardRushExtendedGame());
    Start(std::move(board), 0);
}

void PlayService::StartTropicalAdventureGame(std::shared_ptr<Board> board) {
    Enter(GameType::TropicalAdventure, peers_.screens->ShowTropicalAdventureGame());
    Start(std::move(board), 0);
}

void PlayService::StartFirstGame() {
    const FirstLevelMeasurement measurement(peers_.analytics, "PlayServiceStartFirstGame");
    const std::shared_ptr<Board> board = peers_.boards->GetBoard(1);
    if (!board) return GiveUp(std::runtime_error("The content has no first level"));
    if (auto* map = peers_.map.Find()) map->MapManager().Destroy();

    // Goes from Build to Run without the loader that Start shows.
    Enter(GameType::RegularGame, ShowMapGameScreen(*board));
    const std::shared_ptr<IGame> game = Build(board, 0);
    if (!game) return;
    onStart_.Invoke(*game);
    if (game->Life().Alive()) Run();
}

void PlayService::Restart(std::function<void()> onFail) {
    if (manager_ == nullptr) return;
    const std::shared_ptr<IGame> game = manager_->Game();
    // The player may buy the life much later, when this level has been left.
    auto restart = game->Life().Guard([this, &lost = *game] {
        // RestartWith takes the old game down without settling it, so its end is reported here.
        onGameSettle_.Invoke(GameResult::Terminate);
        RestartWith(lost.SharedBoard(), 0);
    });
    const IResourceController& resource = manager_->ResourceController();
    // With enough of the resource the restart happens at once; otherwise it travels with the
    // event, to be called when the player has got more.
    if (resource.HasEnough()) return restart();
    onShowNoResource_.Invoke({resource.Type(), std::move(restart), std::move(onFail)});
}

void PlayService::Reload(std::shared_ptr<Board> board) {
    RestartWith(std::move(board), 0);
}

void PlayService::EndGame() {
    if (manager_ == nullptr) return;
    onGameEnd_.Invoke();
    // A listener of the event above may have closed the level already, hence the second check.
    if (manager_ != nullptr) manager_->GameQuit();
    manager_ = nullptr;
}

void PlayService::StartOnMapScreen(GameType type, std::shared_ptr<Board> board, int freeMoves) {
    // Compares the board object, not its id. The same board is restarted in place with the current
    // manager, and no screen is shown.
    if (manager_ != nullptr && manager_->Game()->SharedBoard() == board)
        return RestartWith(std::move(board), freeMoves);
    Enter(type, ShowMapGameScreen(*board));
    Start(std::move(board), freeMoves);
}

std::shared_ptr<IGameScreen> PlayService::ShowMapGameScreen(const Board& board) {
    return peers_.screens->ShowGame(peers_.episodes->GetBackground(board.position));
}

void PlayService::Enter(GameType type, std::shared_ptr<IGameScreen> screen) {
    if (manager_ != nullptr) {  // the screen has stayed up, and with it the last level
        manager_->GameQuit();
        hud_->Reset();
    }
    // Throws std::out_of_range for a type without a manager, such as None or Editor.
    manager_ = managers_.at(type).get();
    // A bare pointer into the screen. This function gives up its share of the screen on return, so
    // something else has to keep it alive.
    hud_ = &screen->Hud();
}

void PlayService::Start(std::shared_ptr<Board> board, int freeMoves) {
    lastGameInfo_.reset();
    const std::shared_ptr<IGame> game = Build(std::move(board), freeMoves);
    if (!game) return;
    // Guarded by the game's life, so a loader that finishes after the level was left does not run
    // the next one.
    onShowGameLoader_.Invoke(game->Life().Guard([this] { Run(); }));
    // The loader may call back at once and Run may fail, which leaves no live game to announce.
    if (game->Life().Alive()) onStart_.Invoke(*game);
}

// Reset neither settles the game nor gives back its resource; a caller that wants an end reported
// does so first.
void PlayService::RestartWith(std::shared_ptr<Board> board, int freeMoves) {
    if (manager_ == nullptr) return;
    manager_->Reset();
    hud_->Reset();
    Start(std::move(board), freeMoves);
}

std::shared_ptr<IGame> PlayService::Build(std::shared_ptr<Board> board, int freeMoves) {
    try {
        // The seeds are taken out before Init runs, so they serve one build, even a failed one,
        // and the next is left to chance again.
        manager_->Init(*hud_, std::move(board), freeMoves, std::exchange(nextSeeds_, {}));
        return manager_->Game();
    } catch (const std::exception& error) {
        // By the time null is returned manager_ is null too, so callers must stop there.
        GiveUp(error);
        return nullptr;
    }
}

void PlayService::Run() {
    try {
        manager_->Run([this] { onLoaded_.Invoke(*manager_->Game()); });
    } catch (const LevelError& error) {
        // Catches LevelError alone, for which the manager has already given the cost back.
        GiveUp(error);
    }
}

void PlayService::GiveUp(const std::exception& error) {
    Log::Error(std::string("The level cannot be started: ") + error.what());
    // Without `OnGameEnd`, whose listeners expect a game.
    if (PlayManager* const manager = std::exchange(manager_, nullptr)) manager->Reset();
    // The game is gone by now, so the player is taken to the map before the popup explains why.
    peers_.views->Screens().ShowMenu(SubScreenType::Map);
    peers_.views->Popups().Common().ShowLevelUnavailable();
}

void PlayService::OnManagerSettled(const Vantor::LastGameInfo& info) {
    onGameSettle_.Invoke(info.result);
    // Kept until Start clears it for the next game.
    lastGameInfo_ = info;
}

}  // namespace Vantor
