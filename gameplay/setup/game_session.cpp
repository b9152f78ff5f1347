/*
 * Builds one level's game and drives it frame by frame. The constructor makes the tiles, the later
 * steps add fields, rules and boosters, and then OnInput passes taps on to the spawn controller.
 * Time enters through Update or RunNextBusyFrame, and both end in RunFrame, where the clock and
 * then the controller advance. Events of the controllers keep moveIsRunning_ and outcome_ up to
 * date; with the lock and the pending delays, these decide whether a tap is taken.
 */
#include "gameplay/setup/game_session.h"

#include "gameplay/boosters/garage_controller_base.h"
#include "gameplay/boosters/garage_pool_provider.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/star_controller.h"
#include "gameplay/setup/create_fields.h"
#include "gameplay/setup/create_rules.h"
#include "gameplay/setup/gameplay_log_controller.h"
#include "gameplay/setup/level_error.h"
#include "gameplay/setup/timed.h"
#include "gameplay/targets/i_target_controller.h"

namespace Jastrel::Gameplay {
namespace {

BoardModel CreateTiles(const Board& level) {
    // The later steps dereference boardData without asking again, so a level that was not loaded
    // has to stop here.
    if (!level.boardData) throw LevelError(level, "its contents are not loaded");
    return BlameLevel(level, [&] { return BoardModel(*level.boardData); });
}

// A call that comes too early is a mistake of the caller and not of the level, hence a logic_error
// instead of a LevelError.
template <class Part>
Part& AfterInit(const std::unique_ptr<Part>& part) {
    if (!part) throw std::logic_error("The game has not been initialised");
    return *part;
}

}  // namespace

// Members are built in the order of their declaration. level_ comes first, because the tiles are
// read from it once the parameter has been moved from; clock_ comes before controller_, which
// takes it, and view_ after both.
GameSession::GameSession(Board level, GameSettings settings, GamePresentation& presentation, SessionOptions options)
    : level_(std::move(level)),
      presentation_(presentation),
      options_(options),
      // Resuming the move loop inside the call that releases the lock would re-enter it in the middle of a phase.
      controller_(CreateTiles(level_), std::move(settings), options.wildcardSeed, clock_,
                  [this](std::function<void()> release) {
                      if (release) clock_.AtEndOfNextFrame(controller_.Life(), std::move(release));
                  }),
      view_(std::make_unique<PresentedBoard>(Stage{controller_, presentation_})) {
    controller_.OnCompleted().Subscribe(controller_.Life(), [this](bool won) { outcome_ = won; });
}

GameSession::~GameSession() {
    Destroy();
}

void GameSession::CreateFields() {
    BlameLevel(level_, [this] { CreateLevelFields(controller_, *level_.boardData); });
}

void GameSession::CreateRules() {
    BlameLevel(level_, [this] { CreateLevelRules({controller_, presentation_}, *view_, *level_.boardData); });
    if (options_.keepLog) log_ = std::make_unique<GameplayLogController>(controller_);
    view_->Attach();
}

void GameSession::Init() {
    stars_ = std::make_unique<StarController>(level_.StarPoints(), controller_.ScoreController());
    garagePools_ = std::make_unique<GaragePoolProvider>(level_, controller_.Settings());
    boost_ = std::make_unique<BoostController>(Stage{controller_, presentation_}, *garagePools_);
    garage_ = std::make_unique<GarageControllerBase>(*garagePools_, controller_, controller_.Settings(), *boost_);

    // Set before the car appears, so that the session already counts as busy while the spawn is
    // still being worked out.
    controller_.SpawnController().OnBeforeSpawn().Subscribe(controller_.Life(),
                                                            [this](PlayerInputType, Point) { moveIsRunning_ = true; });
    // After the garage, whose booster goes first.
    controller_.MoveController().OnMoveFinished().Subscribe(controller_.Life(), [this] {
        // The flag falls before the next car is asked for, because that question belongs between
        // moves.
        moveIsRunning_ = false;
        presentation_.ShowNextCar(NextCar());
    });
    presentation_.ShowNextCar(NextCar());
}

void GameSession::Start() {
    controller_.Start();
    // The log subscribes only now, so what the earlier steps did to the board is not in it.
    if (log_) log_->Init();
    view_->Start();
}

void GameSession::OpenForTaps() {
    isOpen_ = true;
    // A board that is already decided reports through OnCompleted, which fills outcome_ and so
    // keeps taps out from the start.
    controller_.FinishIfShould();
}

void GameSession::Update(float deltaTime) {
    // Rounded to the nearest frame, so that a screen which runs at about the clock's rate gets one frame each time.
    unspentSeconds_ += deltaTime;
    // The remainder may go negative. With calls of 0.6 frames each, the first runs a frame and
    // leaves -0.4, the second reaches 0.2 and runs none, and the third reaches 0.8 and runs one. A
    // long delta runs several frames in one call.
    while (unspentSeconds_ > RuleClock::kFrameSeconds / 2) {
        unspentSeconds_ -= RuleClock::kFrameSeconds;
        RunFrame();
    }
}

bool GameSession::RunNextBusyFrame() {
    // Idle frames may be skipped only if the last frame left no rule counting; a counting rule
    // needs each frame, even with no delay pending.
    if (!rulesAreCounting_) {
        if (!clock_.HasPendingDelays()) return false;
        clock_.SkipIdleFrames();
    }
    RunFrame();
    return true;
}

void GameSession::RunFrame() {
    clock_.Step();
    rulesAreCounting_ = controller_.Update(RuleClock::kFrameSeconds);
}

// A delay can outlast its move. A tap that got in before it would make the game depend on the player's speed.
bool GameSession::IsAtRest() const {
    return !moveIsRunning_ && controller_.Locker().IsUnlocked() && !clock_.HasPendingDelays();
}

bool GameSession::AcceptsTaps() const {
    return isOpen_ && !outcome_ && IsAtRest() && controller_.MovesLeftController().HasMoreMoves() &&
           !controller_.TargetController().IsComplete();
}

std::optional<PlayerInputType> GameSession::OnInput(InputState state, Point cell) {
    if (!AcceptsTaps()) return std::nullopt;
    // The kind is read before the event is passed on, while the board is still at rest, since a
    // release may start the move.
    const PlayerInputType type = NextCar().type == BoostType::NONE ? PlayerInputType::Default : PlayerInputType::Boost;
    controller_.SpawnController().OnInput(state, cell, type);
    return type;
}

Car GameSession::NextCar() {
    return controller_.ColorController().GetCar();
}

IBoardViewBase& GameSession::View() {
    return *view_;
}

StarController& GameSession::Stars() const {
    return AfterInit(stars_);
}

void GameSession::SetIsBoostTutorial(bool value) {
    boost_->SetIsBoostTutorial(value);
}

IBoostController& GameSession::Boost() const {
    return AfterInit(boost_);
}

IGarageController& GameSession::Garage() const {
    return AfterInit(garage_);
}

void GameSession::Destroy() {
    isOpen_ = false;
    // First, so that the holds which end below cannot resume the move loop.
    controller_.Locker().Destroy();
    // The garage was given the booster controller, so it is let go first. The null checks serve a
    // session that ends before Init.
    if (garage_) garage_->Dispose();
    if (boost_) boost_->Destroy();
    if (stars_) stars_->Destroy();
    controller_.Destroy();
}

}  // namespace Jastrel::Gameplay
