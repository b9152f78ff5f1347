/*
 * Builds the in-game HUD from one prefab and passes each game on to the six views that follow it.
 * Init hands the game to the views and subscribes to its cars, moves and used boosters;
 * CleanupGame ends all that and puts the canvases back on their usual layer. In between, the HUD
 * remembers the last announced car and whether a move is running, so that the ribbon shows a new
 * car at the right time. It also measures the board and panel areas.
 */
#include "app/game/views/hud/game_hud.h"

#include "app/assets/audio_service.h"
#include "app/assets/prefab_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_board_view.h"
#include "app/play/contracts/boost_sounds.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/ui/contracts/i_game_view_model.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/ui/canvas.h"
#include "gameplay/boosters/i_boost_controller.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/targets/i_target_controller.h"

namespace Vantor {
namespace {

constexpr std::string_view kObjectives = "TopPanelObjectives";
// The star bar lies inside the goals box, so switching the box off hides the stars too.
constexpr std::string_view kStars = "TopPanelObjectives/Score";
constexpr float kGarageToRibbonSeconds = 0.5F;
constexpr float kNextBoostVolume = 0.25F;

}  // namespace

void GameHud::BindParts(Node go) {
    go.At(kObjectives).GetOrAdd<ObjectiveElementReferences>();
    go.At(kStars).GetOrAdd<StarBarReferences>();
}

// The initializers depend on the order of the members: CreateGameObject runs for targetBox_ and
// sets the node that the later GetChild calls search. It uses services_ and viewModel_, which
// therefore come before it.
GameHud::GameHud(IApplicationServices& services, IGameViewModel& viewModel)
    : BaseGui(services.AudioService()),
      services_(services),
      viewModel_(viewModel),
      targetBox_(CreateGameObject().At(kObjectives)),
      ribbonPanel_(services, viewModel),
      garageBar_(services, viewModel, GetChild("TopPanelScore")),
      starBar_(services, GetChild(kStars)),
      boostPanel_(services, viewModel, GetChild("BottomPanel")),
      objectiveProgress_(services, targetBox_),
      arrowHighlight_({{GameViewElement::ObjectivesPanel, objectiveProgress_.ArrowAnimator()},
                       {GameViewElement::RibbonPanel, ribbonPanel_.ArrowAnimator()},
                       {GameViewElement::ScorePanel, garageBar_.ArrowAnimator()}}),
      tutorialHaze_(services, viewModel.Layers()),
      effects_(services, viewModel.Layers()) {}

Node GameHud::CreateGameObject() {
    SetGo(services_.PrefabService().Get(kPrefab, viewModel_.Layers().GetGameCanvas()));
    return Go();
}

std::array<IGameHudView*, 6> GameHud::Views() {
    return {&ribbonPanel_, &garageBar_, &starBar_, &boostPanel_, &objectiveProgress_, &effects_};
}

// Showing the garage bar also empties it, because its Show ends in a Reset.
void GameHud::Show() {
    Go().SetActive(true);
    ribbonPanel_.Show();
    boostPanel_.Show();
    garageBar_.Show();
    targetBox_.SetActive(true);
}

void GameHud::Hide() {
    Go().SetActive(false);
    ribbonPanel_.Hide();
    boostPanel_.Hide();
}

void GameHud::Init(IGame& game) {
    targetBox_.SetActive(HasGoals(game));
    for (IGameHudView* view : Views()) view->Init(game);

    FollowCars(game);
    game.Boost().OnBoostUsed().Subscribe(untilCleanup_, [this](BoostType type, BoostSource source) {
        // Boosters from any other source are not reported to the boost service.
        if (source == BoostSource::Inventory) services_.BoostService().BoostUsed(type);
    });
}

void GameHud::CleanupGame(IGame&) {
    for (IGameHudView* view : Views()) view->CleanupGame();
    untilCleanup_.Renew();
    // A tutorial that the game's end cut short has not put back what it lifted.
    for (const Ref<Canvas>& canvas : Go().GetAllInChildren<Canvas>(Among::All)) PutBack(*canvas);
    // The ribbon is built without a node of the HUD, so its canvas is put back separately from the
    // HUD's children.
    PutBack(*CanvasOf(GameViewElement::RibbonPanel));
    arrowHighlight_.HideLast();
    tutorialHaze_.Hide();
    // Forgetting the car makes the first one of the next game count as new, even if it is the
    // same. The flag is cleared too, since a game can end in the middle of a move.
    nextCar_.reset();
    moveIsRunning_ = false;
}

void GameHud::PutBack(Canvas& canvas) {
    viewModel_.Layers().SetLayer(canvas, LayerType::GameCanvas);
    viewModel_.Layers().SetSortingOrder(canvas, 0);
}

void GameHud::Reset() {
    for (IGameHudView* view : Views()) view->Reset();
}

// Asking the supply for its car in the middle of a move would change a seeded game, so the HUD only listens. A move
// may finish twice, and then announces the same car again.
void GameHud::FollowCars(IGame& game) {
    IPlayedLevel& board = game.Controller();
    board.SpawnController().OnBeforeSpawn().Subscribe(untilCleanup_,
                                                      [this](PlayerInputType, Point) { moveIsRunning_ = true; });
    game.View().OnCarChanged().Subscribe(untilCleanup_, [this, &board](const Car& car) {
        // The car is stored in every case, and the old value decides whether it is new. An empty
        // optional differs from any car, so the first announcement counts.
        const bool isNew = std::exchange(nextCar_, car) != car;
        // A car announced during a move is just stored here; the end of the move shows it.
        if (isNew && !moveIsRunning_ && !board.TargetController().IsComplete()) ribbonPanel_.Animator().ShowCar(car);
    });
    board.MoveController().OnMoveFinished().Subscribe(untilCleanup_, [this, &board] {
        // The exchange lets one finish through per spawn: the first finds true and shows the car,
        // a second finds false and does nothing.
        if (std::exchange(moveIsRunning_, false) && !board.TargetController().IsComplete()) ShowCarOfNextMove();
    });
}

void GameHud::ShowCarOfNextMove() {
    // Throws if no car was announced yet, so the board view must announce one before the first
    // move finishes.
    const Car car = nextCar_.value();
    // Waits for the garage to fill first. If the orb flies for 1 second, FillDelay is 1.3 and the
    // car appears after 1.8 seconds. The booster sound below does not wait for this.
    ribbonPanel_.Animator().ShowCarWithDelay(car, garageBar_.FillDelay() + kGarageToRibbonSeconds);
    if (car.type == BoostType::NONE) return;
    AudioService().Play(BoostSounds::GetBoostSound(car.type, false), AudioPlayMode::OneShot, kNextBoostVolume);
}

// Measured rather than read from the anchors: the bars keep their height on any screen, and move with a notch.
Rect GameHud::GetGameRectAnchors() const {
    const Rect screen = Go().Parent().WorldRect();
    const Rect board = GetChild("GameRect").WorldRect();
    // Gives the board as fractions of the parent's rectangle. With a parent from (0, 0) to (10,
    // 20) and a board from (1, 4) to (9, 16), the result runs from (0.1, 0.2) to (0.9, 0.8).
    return {(board.min - screen.min) / screen.Size(), (board.max - screen.min) / screen.Size()};
}

std::vector<Rect> GameHud::PanelAreas() const {
    std::vector<Rect> areas;
    for (const std::string_view panel :
         {kObjectives, std::string_view("TopPanelScore"), std::string_view("BottomPanel")}) {
        const Node node = Go().Find(panel);
        // Panels that are absent or switched off take no space; the moves area of the ribbon is
        // added regardless.
        if (node && node.ActiveInHierarchy()) areas.push_back(node.WorldRect());
    }
    areas.push_back(ribbonPanel_.MovesArea());
    return areas;
}

void GameHud::ShowBanner(std::function<void()> onComplete, const std::vector<GameTarget>& targets) {
    effects_.ShowBanner(std::move(onComplete), targets);
}

void GameHud::ShowRushHourScoreFx(int score, std::string_view color, Vec2 position) {
    effects_.ShowRushHourScoreFx(score, color, position);
}

void GameHud::ChangeLayer(GameViewElement element, LayerType layer) {
    if (const Ref<Canvas> canvas = CanvasOf(element)) viewModel_.Layers().SetLayer(*canvas, layer);
}

// Returns an empty reference for an element without a canvas here, and for the joker when the row
// has no such button. ChangeLayer then does nothing.
Ref<Canvas> GameHud::CanvasOf(GameViewElement element) {
    switch (element) {
        case GameViewElement::RibbonPanel: return ribbonPanel_.Go().Get<Canvas>();
        case GameViewElement::ScorePanel: return garageBar_.Go().Get<Canvas>();
        case GameViewElement::ObjectivesPanel: return targetBox_.Get<Canvas>();
        case GameViewElement::JokerBoostPanel:
            if (const IBoostButton* joker = boostPanel_.GetButton(BoostType::JOKER)) return joker->Go().Get<Canvas>();
    }
    return {};
}

}  // namespace Vantor
