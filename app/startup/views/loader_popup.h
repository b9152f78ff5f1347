/*
 * Declares the splash popup and the scene references it binds, with a LoadingProgressDisplayer
 * member to move the bar. The public calls start the game and run the splash animation; the
 * loading steps behind them stay private.
 */
#pragma once

#include "app/foundation/time_measurement_manager.h"
#include "app/startup/contracts/i_startup_popups.h"
#include "app/startup/views/loading_progress_displayer.h"
#include "app/ui/bases/popup.h"

namespace Vantor {

struct LoaderPopupRefs : PopupReferences {
    Ref<Label> loadingText;
    Ref<Label> needSupportText;
    Ref<Image> logoImage;
    Ref<Image> backgroundImage;
    Ref<LoadingBarReferences> loadingBarReferences;
    Node logoLandTransform;
    Node blackBackgroundImage;
    Ref<Button> supportButton;

    void Members(MemberVisitor& member) override;
};

/// The splash. Behind it come the content, the map, the player's consent and a forced update; then the first screen.
class LoaderPopup final : public Popup<LoaderPopupRefs, ILoaderPopup> {
public:
    static constexpr PrefabType kPrefab{"LoaderScreen"};

    explicit LoaderPopup(ICarViews& views);

    void StartupTheGame() override;
    Task<> AnimateSplashScreen(LifetimeRef lifetime) override;
    // Deliberately empty, so the back key cannot dismiss the splash while loading is under way.
    void Back() override {}

private:
    void OnShow() override {}
    void OnPopupHidden() override;

    void SetConsentShown(bool shown);
    Task<> Load();
    void OfferUpdateReward();
    Task<> StartGame();

    LoadingProgressDisplayer progressDisplayer_;
    bool consentShown_ = false;
    // Optional, so the measurement can begin later than the popup's construction and end before
    // its destruction.
    std::optional<Measured> shown_;
};

}  // namespace Vantor
