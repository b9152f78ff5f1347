/*
 * Introduces two running events with popups that show the event's texts and the time left, and
 * offer a way in. The makers at the end return no popup when the event has no current occurrence.
 * Once shown, each popup listens to its event's clock until it is hidden. The reward rush popup
 * only notes the player's choice in `closeState_` and acts on it after it has been hidden, while
 * the tropical one asks for the island's screen before it closes.
 */
#include <string>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/views/notice_popup.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/extended/extended_views.h"
#include "app/liveops/views/extended/intro_popups.h"
#include "app/liveops/views/live_ops_popups.h"
#include "app/liveops/views/map_icons.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/bases/popup.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_events_screens.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/popups_manager.h"

namespace Vantor {

namespace {

// The events' intros dim the game more than other popups do.
constexpr Color kIntroBlend{0.1372F, 0.0745F, 0.1686F, 0.9F};

}  // namespace

// --- The grand reward rush

void RewardRushExtendedIntroPopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("buttonOk", buttonOk, "MainWindow/OkButton");
    member("buttonClose", buttonClose, "MainWindow/Close");
    member("title", title, "MainWindow/Ribbon/Title");
    member("description", description, "MainWindow/Content/Description");
    member("collectText", collectText, "MainWindow/OkButton/Text");
    member("time", time, "MainWindow/Content/Time/Text");
}

RewardRushExtendedIntroPopup::RewardRushExtendedIntroPopup(ICarViews& views, const std::string& prefab)
    : Popup(views, PrefabType{prefab}, PopupType::EXTENDED_EVENT) {}

Color RewardRushExtendedIntroPopup::BlendColor() const {
    return kIntroBlend;
}

void RewardRushExtendedIntroPopup::OnPopupShown() {
    const LiveOpsViewServices services = Services<LiveOpsViewServices>();
    Views().LiveOps().RewardRushExtended().OnTimeChanged().Subscribe(
        UntilHidden(), [this](std::int64_t left) { OnTimeChanged(left); });
    AddOnClickEvent(Component().buttonOk, [this] { ShowEvent(); });
    AddOnClickEvent(Component().buttonClose, [this] { OnCloseClick(); });
    const auto entity = services.LiveOps().RewardRushExtended().Entity();
    // The occurrence may have ended since the popup was made; the title and description then stay
    // as the template has them.
    if (!entity.IsEmpty()) {
        SetLockit(Component().title, entity.Model().name);
        SetLockit(Component().description, entity.Model().description);
    }
    SetLockit(Component().collectText, "Event_ButtonCollectRewards");
    // The subscription only brings later changes, so the label gets its first value here.
    OnTimeChanged(Views().LiveOps().RewardRushExtended().RemainingTime());
}

void RewardRushExtendedIntroPopup::OnTimeChanged(std::int64_t milliseconds) {
    // A tick can find the popup without its game object, and the label must not be touched then.
    if (Go()) Component().time->SetText(TimeLeft(milliseconds));
}

void RewardRushExtendedIntroPopup::ShowEvent() {
    // With the back key off, a press during the show-out cannot reach `Back` and turn this choice
    // into a plain close. The stages' screen turns the key on again when it closes or is hidden.
    Views().BackPressHandler().SetEnabled(false);
    ReportLiveOpEvent(ApplicationServices(), LiveOpsEvent::play_event, LiveOpsName::extended_reward_rush);
    // Set before closing begins, because `OnPopupHidden` reads it to decide what comes next.
    closeState_ = RewardRushExtendedIntroState::Start;
    CloseWith("showEvent");
}

void RewardRushExtendedIntroPopup::OnCloseClick() {
    ReportLiveOpEvent(ApplicationServices(), LiveOpsEvent::close_intro, LiveOpsName::extended_reward_rush);
    // With `eventPopupClose` off, the close button leads into the event as well. The separate
    // state only changes the source that the stages receive: `CloseIntro` makes them report an
    // automatic opening, which `PlayIntro` does not.
    if (!ApplicationServices().SettingsService().GetGatekeeper().eventPopupClose) {
        Views().BackPressHandler().SetEnabled(false);
        closeState_ = RewardRushExtendedIntroState::StartAnyway;
        CloseWith("showEvent");
    } else {
        closeState_ = RewardRushExtendedIntroState::Back;
        Close();
    }
}

// Unlike the close button, this leaves the event unopened whatever the gatekeeper says, and it
// reports nothing.
void RewardRushExtendedIntroPopup::Back() {
    if (!InteractionEnabled()) return;
    closeState_ = RewardRushExtendedIntroState::Back;
    Close();
}

// Opens the stages only now that the popup is gone. `closeState_` begins as `Start`, so a hide
// that came through none of the handlers above opens them too.
void RewardRushExtendedIntroPopup::OnPopupHidden() {
    IEventsScreens& events = Views().Screens().Events();
    switch (closeState_) {
        case RewardRushExtendedIntroState::Start:
            events.ShowRewardRushExtended(LiveOpsShowSource::PlayIntro, true);
            break;
        case RewardRushExtendedIntroState::StartAnyway:
            events.ShowRewardRushExtended(LiveOpsShowSource::CloseIntro, true);
            break;
        case RewardRushExtendedIntroState::Back: break;
    }
}

// --- The tropical adventure

void TropicalAdventureIntroPopupReferences::Members(MemberVisitor& member) {
    CommonPopupReferences::Members(member);
    member("ButtonText", buttonText, "MainWindow/Button/Text");
    member("Timer", timer, "MainWindow/Content/Time/Text");
    member("Button", button, "MainWindow/Button");
}

TropicalAdventureIntroPopup::TropicalAdventureIntroPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::NONE) {
    // Every showing counts as the events' unlock: the reports do not tell them apart.
    ApplicationServices().AnalyticsService().Helper().FeatureUnlocked("events");
}

Color TropicalAdventureIntroPopup::BlendColor() const {
    return kIntroBlend;
}

void TropicalAdventureIntroPopup::OnPopupShown() {
    IBaseLiveOpViewController& controller = Views().LiveOps().TropicalAdventure();
    controller.OnTimeChanged().Subscribe(UntilHidden(), [this](std::int64_t left) { OnTimeChanged(left); });
    AddOnClickEvent(Component().button, [this] { Play(); });
    AddOnClickEvent(Component().close, [this] { Quit(); });
    SetLockit(Component().title, "MiniEpisode_Title");
    SetLockit(Component().description, "MiniEpisodeIntro_Description");
    SetLockit(Component().buttonText, "MiniEpisodeIntro_Button");
    OnTimeChanged(controller.RemainingTime());
}

void TropicalAdventureIntroPopup::OnTimeChanged(std::int64_t milliseconds) {
    if (Go()) Component().timer->SetText(TimeLeft(milliseconds));
}

void TropicalAdventureIntroPopup::Play() {
    // The screen opens first, so that the popup's show-out plays over it.
    Views().Screens().Events().ShowTropicalAdventure(false);
    ReportLiveOpEvent(ApplicationServices(), LiveOpsEvent::play_event, LiveOpsName::tropical_adventure);
    Close();
}

// Closing here never leads to the island, in contrast to the reward rush intro.
void TropicalAdventureIntroPopup::Quit() {
    ReportLiveOpEvent(ApplicationServices(), LiveOpsEvent::close_intro, LiveOpsName::tropical_adventure);
    Close();
}

// --- The family's doors

PopupPtr LiveOpsPopups::ShowRewardRushExtendedIntro() {
    const auto entity = views_.Services<LiveOpsViewServices>().LiveOps().RewardRushExtended().Entity();
    if (entity.IsEmpty()) return nullptr;
    // The reference points into the model, which `entity` keeps at hand until the name has been
    // passed on.
    const std::string& own = entity.Model().prefab;
    // An occurrence may bring its own template; an empty name falls back to `kPrefab`.
    return views_.Popups().Manager().Create<RewardRushExtendedIntroPopup>(
        own.empty() ? std::string(RewardRushExtendedIntroPopup::kPrefab.prefab) : own);
}

PopupPtr LiveOpsPopups::ShowTropicalAdventureIntro() {
    if (views_.Services<LiveOpsViewServices>().LiveOps().TropicalAdventure().Entity().IsEmpty()) return nullptr;
    return views_.Popups().Manager().Create<TropicalAdventureIntroPopup>();
}

}  // namespace Vantor
