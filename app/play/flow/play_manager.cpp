/*
 * Carries one game at a time through its phases, and phase_ decides which calls still have an
 * effect. Init builds the game and takes its cost, Run plays the intro, and StartGame opens the
 * board. Play may move between Playing and Offering until TryClose lets one ending through. Settle
 * reports the result at most once for each started game, and Reset takes the game down and returns
 * to Idle, after which Init may be called again.
 */
#include "app/play/flow/play_manager.h"

#include "app/game/contracts/continues.h"
#include "app/game/contracts/i_game_service.h"
#include "app/play/contracts/i_item_service.h"
#include "app/play/contracts/level_animations.h"
#include "app/play/flow/first_level_measurement.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"
#include "gameplay/setup/game_session.h"
#include "gameplay/setup/level_error.h"

namespace Vantor {

// The logger keeps references to this object's own peers_ and to the manager itself. peers_ is
// declared before logger_ and so exists by then.
PlayManager::PlayManager(const PlayPeers& peers, Vantor::GameType type, std::unique_ptr<IResourceController> resource,
                         std::unique_ptr<ISeedsProvider> seeds)
    : peers_(peers),
      type_(type),
      resource_(std::move(resource)),
      seeds_(std::move(seeds)),
      logger_(std::make_unique<Vantor::GameLogger>(peers_, *this)) {}

void PlayManager::Init(IGameHud& hud, std::shared_ptr<Board> board, int freeMoves,
                       std::optional<GameSeedsModel> replaySeeds) {
    const FirstLevelMeasurement measurement(peers_.analytics, "PlayManagerInit");
    // Must come before CreateGame, which moves the board away that ChooseSeeds still reads.
    const GameInitData initData{.type = type_,
                                .seeds = replaySeeds ? *replaySeeds : ChooseSeeds(*board),
                                .extraMoves = freeMoves,
                                .haveInfiniteLives = peers_.items->ItemExists(ItemType::BuffLivesNoLimit),
                                .wildcardSeed = replaySeeds ? std::optional(0) : std::nullopt};
    IGameService& games = *peers_.games;
    game_ = games.CreateGame(hud.GetGameRectAnchors(), std::move(board), initData);
    input_ = nullptr;
    hud_ = &hud;
    // Set before the steps below, so that if one of them throws, Reset finds a game to clean up
    // instead of returning early.
    phase_ = Phase::Built;
    game_->Controller().OnCompleted().Subscribe(game_->Life(), [this](bool won) { won ? Won() : Lost(); });
    game_->Controller().OnOutOfMoves().Subscribe(game_->Life(), [this] { OutOfMoves(); });
    games.InitProcess().Process(*game_, hud);

    // The cost is taken after the steps that build the game, so a throw from them has cost
    // nothing.
    resource_->Use();
    // Needs game_ to be set, since a subclass may derive its level from Position, which is 0
    // without a game.
    currentLevel_ = Level();
    currentId_ = Id();
    peers_.state.SaveAndSync();
}

GameSeedsModel PlayManager::ChooseSeeds(const Board& board) {
    // Gives a number from 0 to 999: 1234567 milliseconds become 567.
    const auto millisecond = static_cast<int>(peers_.clock.UtcMilliseconds() % 1000);
    return seeds_->GetAvailableSeeds(board, millisecond, type_);
}

void PlayManager::Run(std::function<void()> onLoaded) {
    if (phase_ != Phase::Built) return;
    const FirstLevelMeasurement measurement(peers_.analytics, "PlayManagerRun");
    phase_ = Phase::Intro;
    try {
        game_->Init();
    } catch (const LevelError&) {
        // Init has already taken and saved the cost, so it is given back and saved again before
        // the caller learns of the failure.
        resource_->Restore();
        peers_.state.SaveAndSync();
        throw;
    }
    hud_->Init(*game_);
    const LifetimeRef life = game_->Life();
    peers_.intro->Run(*game_, *hud_, life.Guard([this, life, onLoaded = std::move(onLoaded)] {
        if (phase_ != Phase::Intro) return;  // given up meanwhile
        StartGame();
        // Listeners reached from StartGame may have ended the game, and onLoaded expects a live
        // one.
        if (life.Alive()) onLoaded();
    }));
}

void PlayManager::StartGame() {
    const FirstLevelMeasurement measurement(peers_.analytics, "PlayManagerStartGame");
    peers_.state.GameState().gameplayCounter.Add(type_, currentLevel_, currentId_);
    game_->Start();
    phase_ = Phase::Playing;
    // From here on an ending has to be reported; a game left during the intro is not settled.
    owesSettlement_ = true;
    logger_->Init(reporting_.emplace(game_->Life()));
    input_ = &peers_.games->CreateInput(*hud_);
    OnBegin();
    // Comes last, so that the input, the logger and the subclass are ready before the first tap.
    game_->Session().OpenForTaps();
}

void PlayManager::OutOfMoves() {
    if (phase_ != Phase::Playing) return;
    IContinuesController& continues = *peers_.continues;
    if (!continues.CanContinue(*game_)) return Lost();
    phase_ = Phase::Offering;
    // When the player continues, ReinitGateKeeper sets the phase back to Playing, and the callback
    // then does not count as a loss.
    continues.ShowPopup(*game_, [this] {
        if (phase_ == Phase::Offering) Lost();
    });
}

void PlayManager::ReinitGateKeeper() {
    if (phase_ != Phase::Playing && phase_ != Phase::Offering) return;
    phase_ = Phase::Playing;
    peers_.games->InitProcess().GateKeeperProcess(*game_);
    hud_->BoostPanel().InitBoostBehaviour();
}

// Because Over is refused here, a second ending, such as a loss after a win, has no effect.
bool PlayManager::TryClose() {
    if (phase_ != Phase::Playing && phase_ != Phase::Offering) return false;
    phase_ = Phase::Over;
    input_->Destroy();
    return true;
}

// Here and in `Lost` the game is named locally, because any listener may leave the level or start the next one.
void PlayManager::Won() {
    if (!TryClose()) return;
    IGame& game = *game_;
    resource_->Restore();
    seeds_->ResetSeed(game.Board().id);
    peers_.state.SaveAndSync();
    peers_.outro->AnimateWon(game, *hud_, game.Life().Guard([this, &game] {
        Settle(GameResult::Won);
        if (game.Life().Alive()) onShowLevelWin_.Invoke(game);
        // Stands outside the check above, so the win is recorded even when a listener has already
        // left the level.
        OnWon(game);
        peers_.state.SaveAndSync();
    }));
}

void PlayManager::Lost() {
    if (!TryClose()) return;
    IGame& game = *game_;
    Settle(GameResult::Lose);
    peers_.state.SaveAndSync();
    if (!game.Life().Alive()) return;

    auto showLoss = game.Life().Guard([this, &game] {
        OnLost();
        onShowLevelLose_.Invoke(game);
    });
    const auto& losingFlow = peers_.settings.Content().losingFlow;
    // With this setting on, the loss is shown at once and the banner is left out.
    if (losingFlow && losingFlow->enable) return showLoss();
    peers_.outro->AnimateLost(game, std::move(showLoss));
}

void PlayManager::GameForfeit() {
    // Nothing is owed before play begins. Setting Over makes the pending intro callback return
    // without starting the game.
    if (phase_ == Phase::Built || phase_ == Phase::Intro) phase_ = Phase::Over;
    if (TryClose()) Settle(GameResult::Terminate);
}

void PlayManager::GameQuit() {
    Settle(GameResult::Terminate);
    Reset();
}

void PlayManager::Settle(GameResult result) {
    // The flag is cleared before the event goes out, so a listener that quits the game does not
    // settle it again.
    if (!std::exchange(owesSettlement_, false)) return;
    game_->History().SetGameWon(result == GameResult::Won);
    onPlayManagerSettle_.Invoke({game_->Position(), type_, result});
    // A listener may have started another game by now; its phase is not Over, and its reporting
    // must go on.
    if (phase_ == Phase::Over) reporting_.reset();
}

void PlayManager::Reset() {
    // The phase changes first, so a repeated or nested call does nothing. game_ is kept, and Game
    // still returns the last one.
    if (std::exchange(phase_, Phase::Idle) == Phase::Idle) return;
    owesSettlement_ = false;
    std::exchange(hud_, nullptr)->CleanupGame(*game_);
    peers_.games->DestroyActiveGame();
}

}  // namespace Vantor
