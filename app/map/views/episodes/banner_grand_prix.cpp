/*
 * Draws the grand prix banner on the map in three forms: an invitation to join, the player's
 * standing with its buttons, and a motivational text. All share one set of template parts. At each
 * showing the base class switches the optional parts off, then the subclass's SetupLayout switches
 * on those it needs. Buttons and the player's stripe are child views, added in the constructors
 * and attached to their nodes later.
 */
#include "app/map/views/episodes/banner_grand_prix.h"

#include <algorithm>

#include "app/assets/audio_service.h"
#include "app/assets/sprite_service.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/liveops/contracts/i_leaderboard_service.h"
#include "app/map/contracts/i_map_popups.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_screen.h"
#include "app/map/views/map_taps.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_menu_screen.h"

namespace Vantor {

void BannerButtonRefs::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Input", input, ".");
    member("RegularState", regularState);
    member("PressedState", pressedState);
    member("Depressed", depressed);
    member("Down", down);
    member("ButtonContent", buttonContent);
}

// The subscription lasts for one showing, so each showing makes its own.
void BannerButton::OnShow() {
    ListenToTouches(UntilHidden(), Component().input, [this](InputButton::State state) { OnButtonClicked(state); });
}

// Lets go of the callbacks, which in this file capture the banner that added the button.
void BannerButton::OnHidden() {
    onHit_ = {};
    onOut_ = {};
    onClick_ = {};
}

// Hit presses the button, while Out and None release it. Click only calls back and leaves the look
// as it is. For Hit and Out the callback runs before the look changes.
void BannerButton::OnButtonClicked(InputButton::State state) {
    switch (state) {
        case InputButton::State::Out:
            CallIfSet(onOut_);
            SetButtonPressed(false);
            break;
        case InputButton::State::Hit:
            CallIfSet(onHit_);
            SetButtonPressed(true);
            break;
        case InputButton::State::Click: CallIfSet(onClick_); break;
        case InputButton::State::None: SetButtonPressed(false); break;
    }
}

// The two places and the content are siblings, so the content takes the place's local turn as its own.
void BannerButton::SetButtonPressed(bool pressed) const {
    const BannerButtonRefs& parts = Component();
    const Node place = pressed ? parts.pressedState : parts.regularState;
    // By its use here, Depressed is the part seen at rest and Down the one seen while the button
    // is held.
    parts.depressed.SetActive(!pressed);
    parts.down.SetActive(pressed);
    parts.buttonContent.SetPosition(place.Position());
    parts.buttonContent.SetLocalScale(place.LocalScale());
    parts.buttonContent.SetLocalEulerAngles(place.LocalEulerAngles());
}

void GrandPrixPlayerStripeRefs::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Medal", medalSpriteRenderer);
    member("Avatar", avatarRenderer);
    member("Place", playerPlaceText);
    member("Stars", starsAmountText);
}

// Without player data the stripe keeps whatever its template shows.
void GrandPrixPlayerStripe::OnShow() {
    if (!playerData_) return;
    const GrandPrixPlayerStripeRefs& parts = Component();
    const int position = playerData_->position;
    // Positions count from 1 and kMedals from 0, so first place takes kMedals[0]. If there were
    // three medals, position 3 would take kMedals[2] and position 4 would show the number 4. A
    // position of 0 or less also shows as a number, which keeps the index in range.
    const bool hasMedal = position >= 1 && position <= static_cast<int>(std::size(kMedals));
    parts.playerPlaceText->SetText(hasMedal ? "" : std::to_string(position));
    // An empty sprite replaces any medal left from an earlier showing.
    parts.medalSpriteRenderer->SetSprite(
        hasMedal ? ApplicationServices().SpriteFactoryService().Get(kMedals[position - 1]) : Sprite());
    parts.medalSpriteRenderer->GetNode().SetActive(hasMedal);
    parts.starsAmountText->SetNumber(playerData_->score);
}

void BannerGrandPrixRefs::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Callout", callout);
    member("Timer", timer);
    member("MotivationalTextObject", motivationalTextObject);
    member("ButtonAdditions", buttonAdditions);
    member("ButtonJoinText", buttonJoinText);
    member("ButtonLeaderboardText", buttonLeaderboardText);
    member("MotivationalText", motivationalText);
    member("TimerText", timerText);
    member("PlayerStripe", playerStripe);
    member("MapButtonBig", mapButtonBig);
    member("JoinButton", joinButton);
    member("LeaderboardButton", leaderboardButton);
}

void BannerGrandPrix::ShowAt(Node parent, Vec2 place) {
    Show();
    Go().SetParent(parent);
    Go().SetLocalPosition(place);
}

// Takes a pointer to the member, not the node itself, because the subclasses call this in their
// constructors, before the banner is shown. The lambda reads the node from the component when it
// is asked. The two empty callbacks are for Out and Hit, so the banner hears only of clicks.
void BannerGrandPrix::AddButton(Node BannerGrandPrixRefs::* part, Callback onClick) {
    AddChild(std::make_shared<BannerButton>(Views(), Callback(), Callback(), std::move(onClick)),
             [this, part] { return Component().*part; });
}

// Each showing starts from the cleared layout, which a pooled object may not be in.
void BannerGrandPrix::OnEarlyShow() {
    ClearLayout();
    SetupLayout(Component());
}

void BannerGrandPrix::OnHidden() {
    ClearLayout();
}

// The callout is not in this list, as each SetupLayout below turns it on. A part that only some of
// the banners use has to be listed, or it could stay visible when the pooled object serves another
// kind of banner.
void BannerGrandPrix::ClearLayout() const {
    const BannerGrandPrixRefs& parts = Component();
    for (const Node part : {parts.leaderboardButton, parts.motivationalTextObject, parts.timer, parts.buttonAdditions,
                            parts.playerStripe, parts.joinButton}) {
        part.SetActive(false);
    }
}

namespace {

ILeaderboardService& GrandPrix(const MapViewServices& services) {
    return services.GrandPrixLeaderboardService();
}

// The timer counts down the season.
void ShowSeasonTime(const ITranslationService& texts, const MapViewServices& services,
                    const BannerGrandPrixRefs& parts) {
    parts.timerText->SetText(TimeLeft(texts, GrandPrix(services).GetTimeLeftTillSeasonEnd()));
    parts.timer.SetActive(true);
}

}  // namespace

// The callback is kept as a member because it is needed only when the league has answered.
BannerGrandPrixJoin::BannerGrandPrixJoin(ICarViews& views, Callback onJoined)
    : BannerGrandPrix(views), onJoined_(std::move(onJoined)) {
    AddButton(&BannerGrandPrixRefs::joinButton, [this] { Join(); });
}

// One join at a time; `onJoined` may replace this banner, so nothing of it is touched after.
void BannerGrandPrixJoin::Join() {
    // Taps that come while a request is under way find joining_ set and do nothing. Only a failure
    // clears it, so after a successful join this banner sends no further request.
    if (std::exchange(joining_, true)) return;
    GrandPrix(Services<MapViewServices>())
        .JoinLeague(Life(), {[onJoined = onJoined_](int) { CallIfSet(onJoined); },
                             [this] {
                                 // Clearing the flag lets the player try again after the connect
                                 // popup.
                                 joining_ = false;
                                 Views().Popups().Common().ShowConnect();
                             }});
}

void BannerGrandPrixJoin::SetupLayout(const BannerGrandPrixRefs& parts) {
    parts.callout.SetActive(true);
    parts.joinButton.SetActive(true);
    ShowSeasonTime(ApplicationServices().TranslationService(), Services<MapViewServices>(), parts);
    SetLockit(parts.buttonJoinText, "GGP_map_JOIN_CTA");
}

BannerGrandPrixOn::BannerGrandPrixOn(ICarViews& views, LeaguePlayerData playerData)
    : BannerGrandPrix(views), playerData_(std::move(playerData)) {
    // The stripe gets the member playerData_, since the parameter has already been moved from.
    AddChild(std::make_shared<GrandPrixPlayerStripe>(views, playerData_), [this] { return Component().playerStripe; });
    AddButton(&BannerGrandPrixRefs::mapButtonBig, [this] { OpenGrandPrix(); });
    AddButton(&BannerGrandPrixRefs::leaderboardButton, [this] { OpenLeaderboard(); });
}

// Everything switched on here, apart from the callout, is switched off again by ClearLayout when
// the banner is hidden.
void BannerGrandPrixOn::SetupLayout(const BannerGrandPrixRefs& parts) {
    ShowSeasonTime(ApplicationServices().TranslationService(), Services<MapViewServices>(), parts);
    parts.callout.SetActive(true);
    SetLockit(parts.buttonLeaderboardText, "GGP_map_Leaderboard_CTA");
    parts.playerStripe.SetActive(true);
    parts.buttonAdditions.SetActive(true);
    parts.leaderboardButton.SetActive(true);
}

// The grand prix is played on the board of the endless levels.
void BannerGrandPrixOn::OpenGrandPrix() const {
    // A tap is ignored, without a sound, while another page is in front.
    if (!IsMapTheCurrentPage(Views())) return;
    IApplicationServices& services = ApplicationServices();
    const MapViewServices mapServices = Services<MapViewServices>();
    // Endless play is counted from just past the last episode level: with a highest level of 300,
    // the map's last level becomes 301. It is set before the start popup is opened.
    Views().Get<MapScreen>().SetLastLevelFromEndlessLevels(mapServices.EpisodeService().MaxLevel() + 1);
    Views().Popups().Level().ShowLevelStart(
        mapServices.EndlessLevels().Board(), GameType::GoldenGrandPrix, LevelStartSource::Default, [] {}, false);
    services.AudioService().Play("click2", AudioPlayMode::Normal);
}

void BannerGrandPrixOn::OpenLeaderboard() const {
    if (!IsMapTheCurrentPage(Views())) return;
    Views().Popups().Map().ShowGrandPrixLeaderboard();
    ApplicationServices().AudioService().Play("click2", AudioPlayMode::Normal);
}

// This form has no button, timer or stripe of its own; those parts stay as ClearLayout left them.
void BannerGrandPrixOff::SetupLayout(const BannerGrandPrixRefs& parts) {
    parts.callout.SetActive(true);
    parts.motivationalTextObject.SetActive(true);
    SetLockit(parts.motivationalText, "GGP_New_Levels_Motivation");
}

}  // namespace Vantor
