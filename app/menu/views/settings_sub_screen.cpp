/*
 * Runs the settings page: switches for sound, music and personalised ads, links to support pages,
 * and the consent form. OnShow connects the buttons and draws the switches. A switch changes the
 * state in its service and then redraws from that service, so the page keeps no copy of the
 * settings. The remaining state is a flag for prewarming and two tap counters. Account matters are
 * left to AccountPanel, a child on a node of this page.
 */
#include "app/menu/views/settings_sub_screen.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/sprite_service.h"
#include "app/foundation/geasture_service.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_policy_guard.h"
#include "app/framework/zeb_wrapper.h"
#include "app/menu/contracts/menu_view_services.h"
#include "app/menu/views/account_panel.h"
#include "app/menu/views/cheat_info.h"
#include "app/social/contracts/i_social_service.h"
#include "app/startup/contracts/i_support_service.h"
#include "engine/platform/i_platform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Vantor {
namespace {

// So many taps on a switch copy something for support to the clipboard, once in a run.
constexpr int kMultiClickCount = 10;
// How far the face moves, in the units of the anchored position.
constexpr float kDip = 5;

// Lowers a button's face while a finger is on it.
class PressDip final : public Component, public IPressHandler {
public:
    void HandleDown(const PointerEvent&) override { SetDown(true); }
    void HandleUp(const PointerEvent&) override { SetDown(false); }

private:
    // A button that is disabled under a finger may get no release, and its face would stay
    // lowered.
    void OnDisable() override { SetDown(false); }

    void SetDown(bool down) {
        // Acts only on a change, so downs and ups balance: a face at 20 goes to 15 and back to 20,
        // and a second release does not lift it to 25.
        if (std::exchange(down_, down) == down) return;
        // Moves the children and not the button's node, so the button itself stays where it is.
        for (const Node part : GetNode().Children()) {
            part.SetAnchoredPosition(part.AnchoredPosition() + Vec2(0, down ? -kDip : kDip));
        }
    }

    bool down_ = false;
};

}  // namespace

void SettingsSubScreenReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("SoundButton", soundButton);
    member("MusicButton", musicButton);
    member("SupportButton", supportButton);
    member("PrivacyButton", privacyButton);
    member("FaqButton", faqButton);
    member("LikeUsButton", likeUsButton);
    member("ConsentManagementButton", consentManagementButton);
    member("AdButton", adButton);
    member("SoundIcon", soundIcon);
    member("MusicIcon", musicIcon);
    member("Background", backgroundImage);
    member("AdIcon", adIcon);
    member("Account", account);
}

void SettingsSubScreen::BindParts(Node go) {
    // The panel's references are added in any case, while the panel itself depends on the social
    // service.
    go.GetOrAdd<SettingsSubScreenReferences>()->account.GetOrAdd<AccountPanelReferences>();
}

SettingsSubScreen::SettingsSubScreen(ICarViews& views) : Screen(views, kPrefab) {
    // Availability is read once, when the page is built; a later change does not add or remove the
    // panel.
    AddComponent<AccountPanel>(Services<MenuViewServices>().SocialService().IsAvailable(), Component().account, views);
    for (const Ref<Button>& button : Go().GetAllInChildren<Button>(Among::All)) button->GetNode().Add<PressDip>();
}

// Shows and hides the page once ahead of its first real use. The flag has to be set around Show,
// because OnShow reads it to leave out the "options_opened" report.
void SettingsSubScreen::Prewarm() {
    prewarming_ = true;
    Show();
    Hide();
    prewarming_ = false;
}

void SettingsSubScreen::EnableButtons() {
    Screen::EnableButtons();
    Services<MenuViewServices>().GeastureService().SetActive(true);
}

void SettingsSubScreen::DisableButtons() {
    Screen::DisableButtons();
    Services<MenuViewServices>().GeastureService().SetActive(false);
}

void SettingsSubScreen::OnShow() {
    // Set at each showing, since OnHidden takes the sprite away.
    Component().backgroundImage->SetSprite(ApplicationServices().SpriteFactoryService().Get("GFX/UI_BGScreen"));
    AddOnClickEvent(Component().soundButton, [this] { ToggleAudio(CarAudioType::Sfx); });
    AddOnClickEvent(Component().musicButton, [this] { ToggleAudio(CarAudioType::Music); });
    AddLinks();
    SetUpConsentButtons();
    RefreshSwitches();
    if (!prewarming_) Report("options_opened");
}

void SettingsSubScreen::OnHidden() {
    // The hidden page does not hold on to its background picture.
    Component().backgroundImage->SetSprite({});
}

void SettingsSubScreen::AddLinks() {
    ISupportService& support = Services<MenuViewServices>().SupportService();
    AddOnClickEvent(Component().supportButton, [this, &support] {
        support.OpenSupport(false);
        // DisableButtons switches the gestures off along with the buttons; here they are turned on
        // without waiting for EnableButtons. The privacy and consent handlers do the same.
        Services<MenuViewServices>().GeastureService().SetActive(true);
        Report("support");
    });
    AddOnClickEvent(Component().privacyButton, [this, &support] {
        support.OpenPrivacy();
        Services<MenuViewServices>().GeastureService().SetActive(true);
        Report("privacy_policy");
    });
    AddOnClickEvent(Component().faqButton, [&support] { support.OpenFAQ(); });
    AddOnClickEvent(Component().likeUsButton, [this, &support] {
        support.OpenFanpage();
        Report("fanpage_button_clicked");
    });
}

void SettingsSubScreen::SetUpConsentButtons() {
    ZPolicyGuard& guard = ApplicationServices().Framework().PolicyGuard();
    // At most one of these two buttons is visible. Until the guard is initialized neither is;
    // after that, the consent form's button shows if the form can be shown, and the ad switch if
    // not. This is decided at each showing, so a guard that becomes ready while the page is open
    // changes nothing until the next one.
    Component().consentManagementButton->GetNode().SetActive(guard.IsInitialized() && guard.CanShowCMPForm());
    Component().adButton->GetNode().SetActive(guard.IsInitialized() && !guard.CanShowCMPForm());
    AddOnClickEvent(Component().consentManagementButton, [this, &guard] {
        guard.ShowCMPOptionsForm();
        Services<MenuViewServices>().GeastureService().SetActive(true);
        Report("consent_management");
    });
    AddOnClickEvent(Component().adButton, [this] { TogglePersonalizedAds(); });
}

void SettingsSubScreen::ToggleAudio(CarAudioType type) {
    AudioService& audio = ApplicationServices().AudioService();
    const bool music = type == CarAudioType::Music;
    // The state is asked of the audio service before it is changed, so the report names what the
    // tap did: sound that was on gives "sound_turned_off".
    if (music ? audio.IsMusicOn() : audio.IsSoundOn()) {
        audio.Disable(type);
        Report(music ? "music_turned_off" : "sound_turned_off");
    } else {
        audio.Enable(type);
        Report(music ? "music_turned_on" : "sound_turned_on");
    }
    RefreshSwitches();

    // The two switches count apart: nine taps on music and one on sound copy nothing. The count
    // goes up first, so the tenth tap copies; from the eleventh on the numbers differ again.
    // Hiding the page does not reset the counters. Ten being even, the taps leave the switch as it
    // was.
    if (++(music ? musicClickCount_ : soundClickCount_) != kMultiClickCount) return;
    ApplicationServices().Platform().Window().SetClipboard(
        music ? CheatInfoProvider::GetUserInfo(ApplicationServices(), Services<MenuViewServices>().AbTest())
              : CheatInfoProvider::GetVersionInfo(Services<MenuViewServices>().Version()));
}

void SettingsSubScreen::TogglePersonalizedAds() {
    // The new answer is the opposite of the stored one. It is kept in a variable so that the
    // consent and the report get the same value.
    const bool accepted = !Services<MenuViewServices>().ZEB().PersonalizedAdsAccepted();
    Services<MenuViewServices>().ZEB().SetPersonalizedAdsConsent(accepted);
    ApplicationServices().AnalyticsService().Helper().Gdpr().AdsPersonalizationConsent(accepted);
    // Reads the consent back from the service, so it has to come after the change.
    RefreshSwitches();
}

void SettingsSubScreen::RefreshSwitches() const {
    const SpriteService& sprites = ApplicationServices().SpriteFactoryService();
    const auto show = [&](const Ref<Button>& button, const Ref<Image>& icon, bool on, UiType onIcon, UiType offIcon) {
        icon->SetSprite(sprites.Get(on ? onIcon : offIcon));
        // The colour goes on the image of the button's own node, which must have one; the icon is
        // a separate image.
        button->GetNode().Require<Image>()->SetSprite(sprites.Get(on ? "UI/ButtonGreen" : "UI/ButtonGrey"));
    };
    const SettingsSubScreenReferences& parts = Component();
    const AudioService& audio = ApplicationServices().AudioService();
    show(parts.soundButton, parts.soundIcon, audio.IsSoundOn(), UiType::SoundOn, UiType::SoundOff);
    show(parts.musicButton, parts.musicIcon, audio.IsMusicOn(), UiType::MusicOn, UiType::MusicOff);
    // The ad switch has no pair of pictures: its mark is simply shown or hidden.
    parts.adIcon.SetActive(Services<MenuViewServices>().ZEB().PersonalizedAdsAccepted());
}

// The page's own events go through here; the consent to personalised ads is reported separately.
void SettingsSubScreen::Report(std::string_view name) const {
    ApplicationServices().AnalyticsService().Helper().OptionsMapEvent(name);
}

}  // namespace Vantor
