/*
 * Shows the result of a won level and leads the player on from it. The constructor fills the parts
 * from the game, and OnPopupShown starts the score and enables the next button. OnPopupHidden then
 * acts on the click action in frame_: a detour to another popup comes back through ShowMe, while
 * the other actions end in ExecuteQuit, which may put an ad before the actual quit.
 */
#include "app/game/views/level/level_won_popup.h"

#include <cmath>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/assets/audio_service.h"
#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/game/views/level/components/coin_reward.h"
#include "app/game/views/level/components/ribbon_titles.h"
#include "app/game/views/level/components/stars.h"
#include "app/game/views/level/quit_manager.h"
#include "app/game/views/level/style.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_widgets.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_shop_widgets.h"
#include "app/ui/contracts/i_common_popups.h"
#include "engine/animation/tween.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/score/i_score_controller.h"
#include "shared/text.h"

namespace Vantor {

namespace {

// The score counts up with the stars, then pops.
constexpr float kScorePopScale = 1.15F;
constexpr float kScorePops = 0.08F;
constexpr float kScoreSettles = 0.2F;

}  // namespace

void LevelWonPopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("StarsComponent", starsComponent);
    member("ScoreFrame", scoreFrame, "MainWindow/ScoreComponent");
    member("ScorePoints", scorePoints);
    member("ProgressBarComponent", progressBarComponent);
    member("CoinRewardComponent", coinRewardComponent);
    member("ButtonNextComponent", buttonNextComponent);
    member("ButtonNext", buttonNext, "MainWindow/ButtonNextComponent/NextButton");
    member("WinStreakEventBadge", winStreakEventBadge);
    member("Confetti", confetti);
}

void LevelWonPopup::BindParts(Node go) {
    const auto& parts = *go.GetOrAdd<LevelWonPopupReferences>();
    LevelPopupFrame::Bind(go);
    parts.starsComponent.GetOrAdd<StarsPopupComponentReferences>();
    parts.coinRewardComponent.GetOrAdd<CoinRewardPopupComponentReferences>();
}

// Takes a share in the game, because the callbacks that reopen the popup or quit the level need it
// after the popup has closed. skipStarAnim_ has to be set before AddComponents, which reads it.
LevelWonPopup::LevelWonPopup(ICarViews& views, IGame& game, bool skipStarAnim, bool shouldAnimateWinStreakTier)
    : Popup(views, kPrefab, PopupType::LEVEL_WIN),
      frame_(*this, views, game.Board(), game.Type()),
      game_(game.shared_from_this()),
      skipStarAnim_(skipStarAnim) {
    AddComponents(shouldAnimateWinStreakTier);
    PlaySound("banner_stars2");
    ApplicationServices().AudioService().MusicPlayer().Play(MusicType::Menu);
}

void LevelWonPopup::AddComponents(bool shouldAnimateWinStreakTier) {
    const auto& parts = Component();
    frame_.AddRibbon(
        [this] {
            return RibbonTitle(ApplicationServices().TranslationService(), Services<GameViewServices>(),
                               TitleOccasion::Won, game_->Board(), game_->Type());
        },
        MayLeaveForMap(Services<GameViewServices>().TutorialService(), *game_));
    MakeChild<StarsPopupComponent>(parts.starsComponent, Views(), game_->Stars().StarCount(), game_->Board().isHard,
                                   skipStarAnim_);
    // A popup that returns from a detour skips the star animation and so gets no second round of
    // confetti.
    parts.confetti.SetActive(!skipStarAnim_);

    // The live ops widgets are optional: when Find gives null, the progress bar is left out and
    // the rest of the popup still works.
    if (auto* widgets = Views().Find<ILiveOpsWidgets>();
        widgets != nullptr && frame_.ShouldBeActive(PopupComponent::ProgressBar)) {
        frame_.AddWidget(parts.progressBarComponent, widgets->MakeProgressBarPopupComponent(*game_));
    }

    // The coin reward and the plain next button exclude each other. When coins are paid, the
    // reward component receives the closer and takes over the way out.
    const bool paysCoins = frame_.ShouldBeActive(PopupComponent::CoinReward);
    AddComponent<CoinRewardPopupComponent>(paysCoins, parts.coinRewardComponent, Views(), *this, *game_,
                                           frame_.Closer());
    parts.buttonNextComponent.SetActive(!paysCoins);

    frame_.AddWinStreakBadgeIfActive(
        parts.winStreakEventBadge,
        {.active = Services<GameViewServices>().LiveOps().WinStreakEvent().Service().IsOnWinStreakLevel(),
         .animateTier = shouldAnimateWinStreakTier});
}

void LevelWonPopup::OnPopupShown() {
    ShowScore();
    AddOnClickEvent(Component().buttonNext, [this] { frame_.HandleClickAction(PopupClickAction::Next); });
    frame_.Analytics().LevelEndPopup().LevelWonPopupShow();
}

// It counts up for as long as the stars take to land.
void LevelWonPopup::ShowScore() const {
    Component().scoreFrame->SetSprite(
        ApplicationServices().SpriteFactoryService().Get(Style::Of(game_->Board().isHard).innerFrame));
    const int score = game_->Controller().ScoreController().RealScore();
    // Captures the label and score by value, as the tween calls it after ShowScore has returned.
    // Rounding goes to the nearest point: a score of 1001 at a share of 0.5 shows 501, and a share
    // of 1 gives the exact score.
    const auto show = [label = Component().scorePoints, score](float share) {
        label->SetNumber(std::lround(score * static_cast<double>(share)));
    };
    // Without the star animation there is nothing to count along with, so the final score appears
    // at once.
    if (skipStarAnim_) return show(1);
    show(0);
    // Only the entries 2 and 3 of the table are used; a count of 0 or 1 takes the time for two
    // stars.
    const float seconds = StarsHelper::kStarsDelayTime[std::clamp(game_->Stars().StarCount(), 2, 3)];
    Tween(Life(), Component().scorePoints->GetNode())
        .Wait(StarsHelper::kStarTriggerDelay)
        .Value(0, 1, seconds, show)
        .Scale(kScorePopScale, kScorePops)
        .Scale(1, kScoreSettles, Ease::OutBack);
}

void LevelWonPopup::OnPopupHidden() {
    // The first two cases return, because the player comes back to this popup and the level must
    // not be quit yet. The cases that break go on to ExecuteQuit.
    switch (frame_.ClickAction()) {
        case PopupClickAction::NoInternet: Views().Popups().Common().ShowConnect(ShowMe(true)); return;
        // Unlike the return from the connection popup, this one does not ask for the tier
        // animation.
        case PopupClickAction::WinStreakEventPopup: frame_.ShowWinStreakEvent(ShowMe(false)); return;
        case PopupClickAction::Close:
            frame_.Analytics().CloseSummaryScreenWon();
            Views().MapScreen().OnWonClose();
            break;
        case PopupClickAction::Next:
            // Only a regular game has a next level to open from the map; other types just quit,
            // without the event.
            if (game_->Type() != GameType::RegularGame) break;
            frame_.Analytics().NextLevelSummaryScreenWon();
            Views().MapScreen().OnWonPlayNext();
            break;
        default: break;
    }
    ExecuteQuit();
}

Callback LevelWonPopup::ShowMe(bool shouldAnimateWinStreakTier) const {
    return [&views = Views(), game = game_, shouldAnimateWinStreakTier] {
        // Skips the star animation, since the player has already seen it. The captured pointer
        // keeps the game alive until the new popup has taken its own share.
        views.Popups().Level().ShowLevelWin(*game, true, shouldAnimateWinStreakTier);
    };
}

void LevelWonPopup::ExecuteQuit() const {
    // The action is read now and stored, because the quit may run after an ad, when the popup and
    // its frame no longer exist.
    const auto callQuit = [&quit = Views().Get<QuitManager>(), game = game_, action = frame_.ClickAction()] {
        quit.CallQuit(*game, action);
    };
    auto* const ads = Views().Find<IAdsWidgets>();
    // Without ad widgets, or when the placement may not be shown, the quit follows immediately.
    if (ads == nullptr || !Services<GameViewServices>().Ads().CanShow(Placement::PlayGame)) return callQuit();
    // Tied to the life of the views and not to that of this popup, which is already hidden.
    ads->ShowInterstitial(Views().Life(), Placement::PlayGame, callQuit);
}

}  // namespace Vantor
