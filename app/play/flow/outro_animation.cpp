/*
 * Shows how a level has ended and calls back when that is over. A win goes through music, a pause,
 * the banner and, where RushHours asks for it, the rush hour, which then takes over the callback.
 * A loss shows one of two banners, depending on whether the arrow module still has an empty place.
 * The banners go through ShowBanner, which disposes of them even when the game ends first.
 */
#include "app/assets/contracts/i_view_animation_service.h"
#include "app/play/flow/level_animations.h"
#include "app/play/flow/stage.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

constexpr float kPauseAfterWin = 0.5F;

Task<> ShowBanner(Stage stage, AnimationBuilderPtr banner) {
    const Finally takeAway(stage.peers.lifetime, [banner] { banner->Dispose(); });
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): `takeAway` owns its callback.
    co_await UntilCalled(stage.Life(), [&](auto done) { banner->Done(stage.Life(), done).PlayAnimation(); });
}

// A single goal brings its own texts; with none or several the shared one is used. One goal and a
// loss give lockits.lost, two goals and a win give GameWon_DoubleGoal.
AnimationBuilderPtr ResultBanner(const Stage& stage, bool hasWon) {
    const GameTargets& goals = stage.game.Settings().targets;
    std::string description = hasWon ? "GameWon_DoubleGoal" : "GameLost_DoubleGoal";
    if (goals.Count() == 1) description = hasWon ? goals.First().value.lockits.won : goals.First().value.lockits.lost;

    const ITranslationService& texts = stage.peers.texts;
    return stage.peers.banners.GetResultBannerAnimation(
        hasWon, texts.Translate(hasWon ? "GameWon_Title" : "GameLost_Title"), texts.Translate(description));
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): it ends with the game, before the HUD.
Task<> WonAnimation(Stage stage, IGameHud& hud, std::function<void()> onComplete) {
    stage.Audio().MusicPlayer().Play(MusicType::Happy);
    co_await stage.Wait(kPauseAfterWin);
    stage.Audio().Play("banner_game_won");
    co_await ShowBanner(stage, ResultBanner(stage, true));
    // The callback goes to the rush hour when there is one, so the win is not completed while the
    // rush is still running.
    if (RushHours::ShouldRush(stage.game, stage.peers.settings)) {
        RushHours::Run(stage, hud, std::move(onComplete));
    } else {
        onComplete();
    }
}

Task<> ShowEndOfSpace(Stage stage) {
    // The board stays dimmed for the popup that follows, unless the player leaves first.
    stage.Views().CarView().ShowBlend();
    const Finally brighten(stage.peers.lifetime, [stage] {
        if (!stage.Life().Alive()) stage.Views().CarView().HideBlend();
    });
    const AnimationBuilderPtr banner = stage.peers.banners.GetEndOfSpaceBannerAnimation(
        stage.peers.texts.Translate("GameEndOfSpaceBaner_Description"));
    banner->SetParent(stage.Views().Layers().GetPopupCanvas());
    co_await ShowBanner(stage, banner);
}

// Not a coroutine itself: it builds the banner during the call and hands back the task of
// ShowBanner, which holds its own copy of the stage. The reference therefore need not outlive the
// call.
Task<> ShowOutOfMoves(const Stage& stage) {
    stage.Audio().Play("banner_game_lost");
    const AnimationBuilderPtr banner = ResultBanner(stage, false);
    banner->SetParent(stage.Views().Layers().GetPopupCanvas());
    return ShowBanner(stage, banner);
}

}  // namespace

void OutroAnimation::AnimateWon(IGame& game, IGameHud& hud, std::function<void()> onComplete) {
    WonAnimation({peers_, game}, hud, std::move(onComplete));
}

void OutroAnimation::AnimateLost(IGame& game, std::function<void()> onComplete) {
    const Stage stage{peers_, game};
    stage.Audio().MusicPlayer().Stop(MusicType::Game);
    // An empty place means that the moves have run out, none that the space has. The callback is
    // bound to the game's life, so leaving during the banner drops it.
    const bool hasRoom = game.Controller().ArrowModule().IsAnyEmpty();
    (hasRoom ? ShowOutOfMoves(stage) : ShowEndOfSpace(stage)).Then(game.Life(), std::move(onComplete));
}

bool OutroAnimation::HasRushHour(const IGame& game) const {
    return RushHours::ShouldRush(game, peers_.settings);
}

}  // namespace Vantor
