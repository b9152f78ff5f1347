/*
 * Holds the active game and controls how it is made and ended. CreateGame ends the previous game,
 * turns the board and the init data into settings, builds the game with its view and hooks its
 * update to the frame loop. DestroyActiveGame clears the effects, ends the game and announces it.
 * Input can be created only while a game is held, and the view model must be set before it is
 * asked for.
 */
#include "app/game/game_service.h"

#include <fmt/format.h>

#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/sprite_service.h"
#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/game.h"
#include "app/game/game_init_process.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/runtime/runtime.h"
#include "gameplay/setup/create_settings.h"
#include "gameplay/setup/level_error.h"

namespace Vantor {

GameService::GameService(GamePeers peers)
    : peers_(peers), initProcess_(std::make_unique<GameInitProcess>(peers_, *this)), lifetime_(peers_.lifetime) {
    // Not in the destructor: by then the services that the board's view gives its objects back to are gone.
    lifetime_.OnEnd([this] {
        if (game_) game_->Destroy();
    });
}

IGameViewModel& GameService::GameViewModel() const {
    if (!viewModel_) throw std::logic_error("The game service has no views yet");
    return *viewModel_;
}

std::shared_ptr<IGame> GameService::Game() const {
    return game_;
}

std::shared_ptr<IGame> GameService::CreateGame(Rect gameAnchors, std::shared_ptr<Board> board, GameInitData initData) {
    DestroyActiveGame();
    // Must come before the board is moved into the game. The previous game has ended by now, so a
    // level that throws here leaves none running.
    GameSettings settings = BlameLevel(*board, [&] { return CreateGameSettings(initData, *board); });
    const auto game = std::make_shared<Vantor::Game>(peers_, std::move(board), std::move(settings), initData,
                                                     peers_.boardViews->Create(CalculateGameRect(gameAnchors)));
    game->View().Attach(*game);
    // The callback holds a plain reference, because a shared pointer would let the game's own
    // subscription keep it alive. The subscription is bound to the game's life, which limits how
    // long the reference is used.
    peers_.rx.Update(game->Life(), [this, &running = *game](std::int64_t) { running.Update(peers_.time.DeltaTime()); });
    return game_ = game;
}

IGameInput& GameService::CreateInput(IGameHud& hud) {
    if (!game_) throw std::logic_error("There is no game to take input");
    return game_->CreateInput(hud);
}

void GameService::DestroyActiveGame() {
    // A game whose life has already ended also returns here, so nothing is cleared or announced
    // for it.
    if (!game_ || !game_->Life().Alive()) return;
    peers_.effects->Clear();
    game_->Destroy();
    // This may be one of the game's own callbacks, so the object stays for the rest of the frame.
    peers_.rx.NextFrame(lifetime_, [kept = std::exchange(game_, {})] {});
    // The exchange above has emptied game_, so a listener already finds InGame false.
    onDestroyGame_.Invoke();
}

GameTarget GameService::CreateTargetSettings(const TargetData& target) const {
    const Target* row = peers_.settings.FindTarget(target.id);
    if (row == nullptr) throw std::runtime_error(fmt::format("the goal id {} is unknown", target.id));
    GameTarget settings = Jastrel::Gameplay::CreateTargetSettings(*row, target.parameter);
    GameTargetView& view = settings.view;
    // A goal whose main sprite the sprite service lacks is shown by its first frame instead.
    if (!peers_.sprites.DoesContain(view.sprite)) view.sprite = view.firstFrameSprite;
    return settings;
}

GameSettings GameService::CreateGameSettings(const GameInitData& initData, Board& board) const {
    const ISettingsService& content = peers_.settings;
    // The board's data has to be there first, as the goals below are read through board.boardData.
    // The lambda supplies it by level id.
    board.GetBoardDataSafe([this](const Board& level) { return peers_.boardsData->GetData(level.id); });

    Jastrel::Gameplay::CheckLevel(board, content);
    GameSettings settings = Jastrel::Gameplay::CreateGameSettings(board, content, initData.seeds);
    // The targets that came with the settings are dropped and rebuilt from the board's goals, so
    // that each passes the sprite fallback in CreateTargetSettings.
    settings.targets = {};
    for (const TargetData& goal : board.boardData->Targets()) settings.targets.Add(goal.id, CreateTargetSettings(goal));
    if (peers_.unlocks->Garage().State() == UnlockState::Full) settings.garage = FeatureStatus::Active;
    settings.newBoostBehaviour = content.GetGatekeeper().newBoostBehaviour;
    settings.boostGoalClear = content.GetGatekeeper().boostGoalClear;
    settings.extraMoves = initData.extraMoves;
    settings.haveInfiniteLives = initData.haveInfiniteLives;
    settings.isBoostTutorial = initData.isBoostTutorial;
    settings.collectableObjectsToGenerate = content.GetParameters().collectObjectsCount;
    return settings;
}

Rect GameService::CalculateGameRect(Rect anchors) const {
    const Camera& camera = peers_.runtime.GetCamera();
    return {camera.ViewportToWorld(anchors.min), camera.ViewportToWorld(anchors.max)};
}

}  // namespace Vantor
