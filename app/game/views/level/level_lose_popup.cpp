/*
 * Builds the popup for a lost or abandoned level and leads the player on from it. The constructor
 * fills the shared LevelPopupFrame and chooses between a promotion and the policeman; once shown,
 * the popup brings up a retry button and, after a loss, an ad if one can show. A click merely
 * records its action in the frame and closes the popup. OnPopupHidden then reads that action and
 * runs the next step, through callbacks that hold the game but not the popup.
 */
#include "app/game/views/level/level_lose_popup.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/assets/audio_service.h"
#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/game/views/level/components/ribbon_titles.h"
#include "app/game/views/level/level_lost_offers.h"
#include "app/game/views/level/quit_manager.h"
#include "app/play/contracts/i_play_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/shop/contracts/i_shop_widgets.h"

namespace Vantor {
namespace {

constexpr float kMusicDelay = 1;

struct Lockits {
    const char* lost;
    const char* quit;
    const char* retry;
};

Lockits LockitsOf(GameType gameType) {
    if (IsRewardRush(gameType)) return {"EventFail_Description", "EventFail_QuitDescription", "Ok"};
    if (gameType == GameType::TropicalAdventure) {
        return {"MiniEpisodeLose_Description", "MiniEpisodeLose_QuitDescription", "MiniEpisodeLose_Button"};
    }
    return {"LevelLosePopup_Description", "LevelLosePopup_QuitDescription", "LevelLosePopup_ButtonAgain"};
}

}  // namespace

void LevelLosePopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("TargetScoreComponent", targetScoreComponent);
    member("DoubleTargetScoreComponent", doubleTargetScoreComponent);
    member("PromoComponent", promoComponent);
    member("PolicemanComponent", policemanComponent);
    member("HeartCloud", heartCloud);
    member("PolicemanNormal", policemanNormal);
    member("PolicemanTropic", policemanTropic);
    member("ButtonRetry", buttonRetry);
    member("ButtonRetryFuel", buttonRetryFuel);
    member("ButtonRetryPromo", buttonRetryPromo);
}

void LevelLosePopup::BindParts(Node go) {
    const auto& parts = *go.GetOrAdd<LevelLosePopupReferences>();
    LevelPopupFrame::Bind(go);
    LevelPopupFrame::BindGoals(parts.targetScoreComponent, parts.doubleTargetScoreComponent);
    // Bound whether or not there will be a promotion, since that is decided later, for each popup,
    // in AddPromoOrPoliceman.
    parts.promoComponent.GetOrAdd<LevelLostPromoPopupComponentReferences>();
}

LevelLosePopup::LevelLosePopup(ICarViews& views, IGame& game, GameExitType exitType)
    : Popup(views, kPrefab, PopupType::LEVEL_LOSE),
      frame_(*this, views, game.Board(), game.Type()),
      game_(game.shared_from_this()),
      exitType_(exitType) {
    // If MayLeaveForMap refuses, there is no close button and the back key is dead, which leaves
    // the retry button or a purchase to end the popup.
    frame_.AddRibbon(
        [this] {
            return RibbonTitle(ApplicationServices().TranslationService(), Services<GameViewServices>(),
                               TitleOccasion::Lost, game_->Board(), game_->Type());
        },
        MayLeaveForMap(Services<GameViewServices>().TutorialService(), game));
    frame_.AddFuelIfActive();
    AddPromoOrPoliceman();
    const Lockits lockits = LockitsOf(game.Type());
    frame_.AddGoals(Component().targetScoreComponent, Component().doubleTargetScoreComponent,
                    Goals::Of(ApplicationServices(), game,
                              Translate(exitType == GameExitType::Quit ? lockits.quit : lockits.lost)));

    PlaySound("banner_next_time");
    ApplicationServices().AudioService().MusicPlayer().Play(MusicType::Menu, kMusicDelay);
}

void LevelLosePopup::AddPromoOrPoliceman() {
    const auto& parts = Component();
    // Remembered because ShowRetryButton runs after construction and needs it to choose its
    // button.
    hasPromo_ = frame_.ShouldBeActive(PopupComponent::LevelLostPromo);
    // The closer sends a purchase through the frame, so it reaches OnPopupHidden as PromoBought
    // like any other choice.
    AddComponent<LevelLostPromoPopupComponent>(hasPromo_, parts.promoComponent, Views(), game_->Board().isHard,
                                               frame_.Closer());

    const bool tropical = game_->Type() == GameType::TropicalAdventure;
    parts.policemanComponent.SetActive(!hasPromo_);
    parts.heartCloud.SetActive(exitType_ == GameExitType::Quit);
    parts.policemanNormal.SetActive(!tropical);
    parts.policemanTropic.SetActive(tropical);
}

void LevelLosePopup::OnPopupShown() {
    ShowRetryButton();
    // Giving up brings no ad.
    if (exitType_ == GameExitType::Lose) ShowInterstitial();
}

void LevelLosePopup::ShowRetryButton() {
    const auto& parts = Component();
    const TextButton& withLife = hasPromo_ ? parts.buttonRetryPromo : parts.buttonRetry;
    // The adventure's fuel button takes precedence over the promotion's, so an adventure with an
    // offer still gets buttonRetryFuel.
    const TextButton& retry = game_->Type() == GameType::TropicalAdventure ? parts.buttonRetryFuel : withLife;
    // The two buttons not chosen are left as they are, so the template decides whether they show.
    retry.SetActive(true);
    SetLockit(retry.text, LockitsOf(game_->Type()).retry);
    AddOnClickEvent(retry.button, [this] { frame_.HandleClickAction(PopupClickAction::Retry); });
}

void LevelLosePopup::ShowInterstitial() {
    auto* const ads = Views().Find<IAdsWidgets>();
    if (ads == nullptr || !Services<GameViewServices>().Ads().CanShow(Placement::LostGame)) return;
    // Hidden before the ad starts, as a callback that came at once would otherwise be undone.
    // Nothing but that callback brings the popup back, so it has to run however the ad ends.
    Go().SetActive(false);
    ads->ShowInterstitial(Life(), Placement::LostGame, [this] { Go().SetActive(true); });
    frame_.Analytics().LevelEndPopup().LevelLosePopupShow();
}

void LevelLosePopup::OnPopupHidden() {
    switch (frame_.ClickAction()) {
        case PopupClickAction::Retry:
            // Outside the adventure, a retry opens the start popup or leaves. The adventure
            // restarts through the play service, which is handed the way out as a callback.
            if (game_->Type() != GameType::TropicalAdventure) return std::invoke(Retry());
            Services<GameViewServices>().PlayService().Restart(CallQuit(PopupClickAction::Close));
            break;
        // The retry is passed on as a callback to the payment confirmation instead of being run
        // here.
        case PopupClickAction::PromoBought: Views().Popups().Shop().ShowPaymentsConfirm(Retry()); break;
        // An explicit close is reported first and then leaves like the rest; an action without a
        // case of its own leaves unreported and is passed on as it is.
        case PopupClickAction::Close: frame_.Analytics().CloseSummaryScreenLose(); [[fallthrough]];
        default: std::invoke(CallQuit(frame_.ClickAction())); break;
    }
}

Callback LevelLosePopup::Retry() const {
    Callback leave = CallQuit(PopupClickAction::Close);
    // A game that is not played from the map has no start popup to return to, so its retry button
    // leaves just as closing does.
    if (!IsMapGame(game_->Type())) return leave;
    // Takes a shared pointer to the game and a reference to the views, since this popup may be
    // gone when it runs. Leaving goes along for the start popup to use.
    return [&views = Views(), game = game_, leave] {
        views.Popups().Level().ShowLevelStart(game->SharedBoard(), game->Type(), LevelStartSource::Default, leave,
                                              true);
    };
}

Callback LevelLosePopup::CallQuit(PopupClickAction action) const {
    // The quit manager is looked up now, while the popup still exists, and not when the callback
    // runs.
    return [&quit = Views().Get<QuitManager>(), game = game_, action] { quit.CallQuit(*game, action); };
}

}  // namespace Vantor
