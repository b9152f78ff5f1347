/*
 * Declares the settings page and the references to its parts. The page is a Screen that serves as
 * one of the menu's sub-screens, and it redraws its switches from the services instead of storing
 * their states.
 */
#pragma once

#include "app/assets/audio_service.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_screen.h"

namespace Vantor {

struct SettingsSubScreenReferences : ViewReferences {
    Ref<Button> soundButton;
    Ref<Button> musicButton;
    Ref<Button> supportButton;
    Ref<Button> privacyButton;
    Ref<Button> faqButton;
    Ref<Button> likeUsButton;
    Ref<Button> consentManagementButton;
    Ref<Button> adButton;
    Ref<Image> soundIcon;
    Ref<Image> musicIcon;
    Ref<Image> backgroundImage;
    Node adIcon;
    // The node that the account panel is put on, if the game has one.
    Node account;

    void Members(MemberVisitor& member) override;
};

class SettingsSubScreen final : public Screen<SettingsSubScreenReferences, ISubScreen> {
public:
    static constexpr PrefabType kPrefab{"SettingsScreen_2.0"};
    // Prepares the account node as well, so that the panel finds its references there.
    static void BindParts(Node go);

    explicit SettingsSubScreen(ICarViews& views);

    SubScreenType Type() const override { return SubScreenType::Settings; }
    // Any answer but None keeps MenuScreen::Back from switching to the map; it passes this one on
    // to its caller.
    CarViewType Back() override { return CarViewType::RedirectToLandingPage; }
    void Prewarm() override;
    /// These switch the gestures too.
    void EnableButtons() override;
    void DisableButtons() override;

private:
    void OnShow() override;
    void OnHidden() override;

    void AddLinks();
    void SetUpConsentButtons();
    void ToggleAudio(CarAudioType type);
    void TogglePersonalizedAds();
    void RefreshSwitches() const;
    void Report(std::string_view name) const;

    // True only during Prewarm, to keep that showing out of the analytics.
    bool prewarming_ = false;
    // Taps since the page was built, counted for each switch; they live as long as the page, not
    // for one showing.
    int musicClickCount_ = 0;
    int soundClickCount_ = 0;
};

}  // namespace Vantor
