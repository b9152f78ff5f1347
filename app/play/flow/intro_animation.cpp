/*
 * Brings a new board into view before the player may act, either as a timed sequence or in one
 * step. Run chooses: Play awaits coroutines for the camera, extra moves, win streak rewards,
 * fields and goals in turn, while Skip puts up the views and statuses at once. The steps share a
 * Stage, copied into each coroutine, and its Life ends them with the game. Both ways lead to
 * onFinish, called by Play after its last step or by Run after Skip.
 */
#include <algorithm>

#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/i_view_animation_service.h"
#include "app/common/model/animation_hashes.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/flow/first_level_measurement.h"
#include "app/play/flow/level_animations.h"
#include "app/play/flow/spiral.h"
#include "app/play/flow/stage.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "gameplay/phases/create_field_helper.h"
#include "gameplay/setup/game_session.h"

namespace Vantor {

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): each ends with the game, before the HUD.
namespace {

constexpr float kCameraEntrySeconds = 0.4F;
/// In the order in which they appear.
constexpr CarStateTypes kOpenStatuses[] = {CarStateTypes::BLOCKED, CarStateTypes::SLEEP};

// The tutorial data is read only when IsTutorialBoard is true; other boards give NONE, so callers
// can compare types without a check of their own.
TutorialType TutorialOf(const Board& board) {
    return board.IsTutorialBoard() ? board.boardData->tutorial->type : TutorialType::NONE;
}

// A DEFAULT tutorial board has the intro until GetPopupTutorial is true for its id. A board
// without a tutorial gives NONE, reaches the last line and has it too.
bool ShouldShowIntro(const Stage& stage) {
    const Board& board = stage.game.Board();
    if (TutorialOf(board) == TutorialType::DEFAULT) return !stage.peers.settings.GetPopupTutorial(board.id);
    return TutorialOf(board) != TutorialType::Level1;
}

// Relies on the order of the enumerators: the types from Level1 to JOKER_BOOST_V2, both included,
// get no pointing out of targets. An enumerator added between them is left out as well.
bool ShouldAnimateTarget(const IGame& game) {
    const TutorialType tutorial = TutorialOf(game.Board());
    return tutorial < TutorialType::Level1 || tutorial > TutorialType::JOKER_BOOST_V2;
}

Node CameraNode(const StagePeers& peers) {
    return peers.scene.GetCamera().GetNode();
}

void PlayOnce(IFieldView& view, AnimatorKey trigger) {
    view.PlayAnimation(trigger);
    view.PlayAnimation({});
}

bool IsCovered(const FieldModel& field) {
    return field.HasState(CarStateTypes::TARPAULIN);
}

// The tarpaulin takes precedence: a field with both TARPAULIN and SLEEP gives false for SLEEP, so
// what lies beneath is not revealed.
bool Shows(const FieldModel& field, CarStateTypes status) {
    return field.HasState(status) && !IsCovered(field);
}

void Cover(IGame& game, FieldModel& field) {
    for (IFieldView* view : game.View().FindFields(field)) PlayOnce(*view, AnimationHashes::kHide);
    field.ShowStatus(CarStateTypes::TARPAULIN);
}

// Each step waits for the callback of the one before. With extraMoves at 3 the badge is set to 3,
// ExtraMoves plays once, AddExtraMove three times in a row and ExtraMovesEnd once; below 1 the
// ribbon is left alone.
Task<> CountExtraMoves(Stage stage, IRibbonPanel& ribbon) {
    const int moves = stage.game.Settings().extraMoves;
    if (moves < 1) co_return;
    ribbon.SetupBadge(moves);
    co_await UntilCalled(stage.Life(), [&](auto done) { ribbon.Animator().ExtraMoves(done); });
    for (int move = 0; move < moves; ++move) {
        co_await UntilCalled(stage.Life(), [&](auto done) { ribbon.MovesLeftAnimator().AddExtraMove(done); });
    }
    co_await UntilCalled(stage.Life(), [&](auto done) { ribbon.Animator().ExtraMovesEnd(done); });
}

Task<> ShowWinStreakRewards(Stage stage, IGameHud& hud) {
    auto* const liveOps = stage.peers.liveOps.Find();
    if (liveOps == nullptr || !liveOps->WinStreakEvent().Service().IsWinStreakRewardNeeded()) co_return;
    ILiveOpsPopups& popups = stage.peers.views->Popups().LiveOps();
    co_await UntilCalled(stage.Life(), [&](auto done) { popups.ShowWinStreakRewardsPopup(done, hud, stage.game); });
}

// Takes the list by value because it strikes out the fields that need no new view, while the
// caller still needs them all for the statuses.
Task<> DropFields(Stage stage, FieldList fields) {
    IGame& game = stage.game;
    std::erase_if(fields, [&](const FieldModel* field) {
        return !CreateFieldHelper::ShouldCreateField(*field, game.Controller());
    });
    if (fields.empty()) co_return;

    SoundClip& patter = stage.Audio().GetSoundClip("cars_fall_loop").PlayLooping();
    // Bound to the scope, so the loop stops after the last field and also when the game ends
    // between two ticks.
    const Finally silence(stage.peers.lifetime, [&patter] { patter.StopLooping(); });
    for (FieldModel* field : fields) {
        co_await stage.Tick();
        IFieldView& view = game.View().CreateField(*field);
        if (IsCovered(*field)) {
            Cover(game, *field);
        } else {
            PlayOnce(view, AnimationHashes::kBoardFilling);
        }
    }
}

Task<> AnimateFieldViews(Stage stage) {
    const BoardModel& board = stage.game.Model();
    FieldList fields;
    for (const Point cell : SpiralOutwards(board.Dimension())) {
        if (FieldModel* const field = board.GetField(cell)) fields.push_back(field);
    }
    co_await DropFields(stage, fields);
    // Status is the outer loop, so all blocked fields are revealed before the first sleeping one.
    // Fields that do not show the status cost no tick: 2 blocked and 3 sleeping take 5 ticks.
    for (const CarStateTypes status : kOpenStatuses) {
        for (FieldModel* field : fields) {
            if (!Shows(*field, status)) continue;
            co_await stage.Tick();
            field->ShowStatus(status);
        }
    }
    co_await stage.Tick();
}

Task<> AnnounceGoals(Stage stage, IGameHud& hud) {
    stage.Views().CarView().ShowBlend();
    // Runs after the banner and also when the game ends during it; in that case the unfinished
    // banner has to be cleared too.
    const Finally brighten(stage.peers.lifetime, [stage] {
        if (!stage.Life().Alive()) stage.peers.banners.Clear();
        // A popup that has opened meanwhile needs the blend, and hides it when it closes.
        const auto* const views = stage.peers.views.Find();
        if (views == nullptr || !views->Popups().Manager().Active()) stage.Views().CarView().HideBlend();
    });
    IRibbonAnimator& ribbon = hud.RibbonPanel().Animator();
    if (!ribbon.IsEnabled()) ribbon.ShowCar(stage.game.Session().NextCar());

    // Sorts a copy, so the settings keep their own order. Goals with an equal IconTargetOrder may
    // come out either way round, as std::sort is not stable.
    std::vector<GameTarget> goals = stage.game.Settings().targets.Values();
    std::sort(goals.begin(), goals.end(), [](const GameTarget& a, const GameTarget& b) {
        return TargetsInfo::IconTargetOrder(a.type) < TargetsInfo::IconTargetOrder(b.type);
    });
    co_await UntilCalled(stage.Life(), [&](auto done) { hud.ShowBanner(done, goals); });
}

Task<> Play(Stage stage, IGameHud& hud, std::function<void()> onFinish) {
    co_await stage.peers.tweens.CameraBoardEntry(stage.Life(), CameraNode(stage.peers), kCameraEntrySeconds);
    co_await CountExtraMoves(stage, hud.RibbonPanel());
    co_await ShowWinStreakRewards(stage, hud);
    co_await AnimateFieldViews(stage);
    co_await AnnounceGoals(stage, hud);
    if (ShouldAnimateTarget(stage.game)) co_await IntroduceTargets(stage);
    onFinish();
}

}  // namespace

void IntroAnimation::Run(IGame& game, IGameHud& hud, std::function<void()> onFinish) {
    const FirstLevelMeasurement measurement(peers_.analytics, "IntroAnimationRun");
    const Stage stage{peers_, game};
    stage.Audio().MusicPlayer().Play(MusicType::Game);
    if (ShouldShowIntro(stage)) {
        // The task is not awaited, so Run can return while the sequence is still going; onFinish
        // has moved into the coroutine and is not called if the game ends first.
        Play(stage, hud, std::move(onFinish));
        return;
    }
    // On this path onFinish is called before Run returns, so the caller must have everything ready
    // for it beforehand.
    Skip(game);
    hud.RibbonPanel().Animator().ShowCar(game.Session().NextCar());
    onFinish();
}

void IntroAnimation::Skip(IGame& game) {
    CameraNode(peers_).SetPosition(Vec2(0));
    for (FieldModel* field : game.Model().GameFields()) {
        // The view has to be created before Cover, which plays the hide animation on the views it
        // finds for the field.
        if (CreateFieldHelper::ShouldCreateField(*field, game.Controller())) game.View().CreateField(*field);
        if (IsCovered(*field)) Cover(game, *field);
        for (const CarStateTypes status : kOpenStatuses) {
            if (Shows(*field, status)) field->ShowStatus(status);
        }
    }
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace Vantor
