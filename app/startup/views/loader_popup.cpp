/*
 * Runs the splash screen from the app's launch to the first screen. `StartupTheGame` subscribes to
 * progress and consent signals and then starts `Load`, a coroutine that waits in turn for the
 * update, the map, any warnings about saves, the consent check and a forced update. `StartGame`
 * ends the chain by hiding the popup and starting the game. `AnimateSplashScreen` runs separately
 * and shares only `consentShown_` with that chain, which decides whether the loading text may be
 * seen.
 */
#include "app/startup/views/loader_popup.h"

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/assets/splash_screen_popup_sprite_loader.h"
#include "app/assets/sprite_service.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/contracts/i_car_controller.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/event_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/measure_service.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_policy_guard.h"
#include "app/framework/zeb_wrapper.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/startup/contracts/i_support_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/startup/contracts/startup_view_services.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/contracts/i_view_controller.h"
#include "engine/animation/tween.h"
#include "engine/platform/i_platform.h"
#include "engine/render/sprite_library.h"
#include "engine/runtime/freed_memory.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shared/core/callbacks.h"

namespace Vantor {
namespace {

constexpr std::string_view kShownTiming = "LoaderPopup";
constexpr std::string_view kLoadMeasurement = "LoaderPopupLoad";
constexpr std::string_view kStartGameMeasurement = "LoaderPopupStartGame";
constexpr float kSplashAdWaitSeconds = 5;
// The splash: the logo shrinks, then the black fades away while the logo flies to its landing place.
constexpr float kLogoShrinksTo = 0.8F;
// From here on the values are seconds. The logo's flight of 0.5 runs beside the longer fade, so
// the whole splash takes 0.75 + 0.3 + 0.8 = 1.85 seconds.
constexpr float kLogoShrinks = 0.75F;
constexpr float kBlackStays = 0.3F;
constexpr float kBlackFades = 0.8F;
constexpr float kLogoLands = 0.5F;

}  // namespace

void LoaderPopupRefs::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("LoadingText", loadingText);
    member("NeedSupportText", needSupportText, "SupportButton/Text");
    member("Logo", logoImage);
    member("Background", backgroundImage);
    member("LoadingBar", loadingBarReferences);
    member("LogoLand", logoLandTransform);
    member("BlackBackground", blackBackgroundImage);
    member("SupportButton", supportButton);
}

LoaderPopup::LoaderPopup(ICarViews& views)
    : Popup(views, kPrefab, PopupType::SPLASH), progressDisplayer_(Life(), Component().loadingBarReferences) {
    SetLockit(Component().loadingText, "LevelLoaderScreen_Loader");
    Component().logoImage->SetSprite(
        ApplicationServices().SpriteFactoryService().GetByLocalization("Logos/LogoJastrel"));
}

// The subscriptions come before `Load`, because the update that it starts may report its first
// steps at once and the bar would miss them. They are bound to `Life()` and end with the popup.
void LoaderPopup::StartupTheGame() {
    ZPolicyGuard& guard = ApplicationServices().Framework().PolicyGuard();
    guard.OnGDPRPopupShowed().Subscribe(Life(), [this] { SetConsentShown(true); });
    guard.OnGDPRPopupClosed().Subscribe(Life(), [this](bool) { SetConsentShown(false); });
    ILoadingProgress& progress = ApplicationServices().UpdateService().ExecutorProvider();
    progress.OnLoadingProgress().Subscribe(Life(), [this] { progressDisplayer_.UpdateProgress(); });
    progress.OnLoadingStart().Subscribe(Life(), [this](int steps) { progressDisplayer_.OnStartLoading(steps); });
    AddOnClickEvent(Component().supportButton,
                    [this] { Services<StartupViewServices>().SupportService().OpenSupport(true); });
    SetLockit(Component().needSupportText, "Need_Support_Loading");

    Services<StartupViewServices>().InputService().Deactivate();
    ApplicationServices().EventService().PopupChanged(PopupType::SPLASH);
    // Times how long the popup is shown, from here until `OnPopupHidden` resets it.
    shown_.emplace(Services<StartupViewServices>().MeasureService(), kShownTiming);
    ApplicationServices().AppsFlyerService().Helper().AppLaunched();
    Load();
}

Task<> LoaderPopup::AnimateSplashScreen(LifetimeRef lifetime) {
    const Node logo = Component().logoImage->GetNode();
    co_await Tween(lifetime, logo).Scale(kLogoShrinksTo, kLogoShrinks);

    // Asked for only after the logo has shrunk, which gives a custom picture that much longer to
    // arrive. The black still covers the background, so the change is not seen.
    const Sprite custom = ApplicationServices().Process().Get<SplashScreenPopupSpriteLoader>().SplashScreenSprite();
    Component().backgroundImage->SetSprite(
        custom ? custom : ApplicationServices().SpriteFactoryService().Get("GFX/SplashScreenDefaultBG"));

    // Under its landing place, the logo stays there when the window changes shape.
    logo.SetParent(Component().logoLandTransform, KeepWorld::Yes);
    // With the landing place as its parent, the logo's goal is simply the offset {0, 0}.
    // `KeepWorld` in the step before keeps it from jumping when the parent changes.
    co_await Tween(lifetime, Component().blackBackgroundImage)
        .Wait(kBlackStays)
        .Fade(0, kBlackFades)
        .With()
        .On(logo)
        .MoveAnchored({0, 0}, kLogoLands);
    // A consent dialog may have opened during the animation, and the text must not come back
    // underneath it.
    Component().loadingText->GetNode().SetActive(!consentShown_);
    Component().blackBackgroundImage.SetActive(false);
}

// Remembers the state as well as applying it, because `AnimateSplashScreen` sets the text's
// visibility itself when it ends.
void LoaderPopup::SetConsentShown(bool shown) {
    consentShown_ = shown;
    Component().loadingText->GetNode().SetActive(!shown);
}

// One chain from the first request to the first screen. If the popup goes meanwhile, it never resumes.
Task<> LoaderPopup::Load() {
    Measured loading(ApplicationServices().Process().Measurements(), kLoadMeasurement, Life());
    IUpdateService& update = ApplicationServices().UpdateService();
    // The wait is set up before `Load` is called: an update that completes at once would otherwise
    // signal before anyone listens, and the chain would hang.
    const Task<> updated = NextTime(Life(), update.OnComplete());
    update.Load();
    co_await updated;
    co_await UntilCalled(Life(), [this](auto onReady) { Services<StartupViewServices>().MapService().Init(onReady); });
    // What the content and the settings were read from is gone by now, before the first screen is shown.
    Engine::ReturnFreedMemory();

    IAnalyticsHelper& analytics = ApplicationServices().AnalyticsService().Helper();
    const double seconds = ApplicationServices().GetScene().Time().RealTimeSinceStart();
    // Sent in whole milliseconds: 2.5 seconds since the start become 2500.
    analytics.TimeMeasure().TotalAppStartup(static_cast<std::int64_t>(seconds * 1000));
    if (Services<StartupViewServices>().Version().IsUpdateRewardNeeded()) OfferUpdateReward();
    analytics.Launch();
    // First of all, before the consent that a lost player is asked for again, and before a level starts over it.
    if (ApplicationServices().PlayerPrefs().WasLost(IGameStateService::kStateKey)) {
        co_await UntilCalled(Life(), [this](auto onClose) { Views().Popups().Common().ShowSavesLost(onClose); });
    }
    // Independent of the check above. If both hold, the two warnings appear one after the other,
    // each waiting until the one before is closed.
    if (ApplicationServices().PlayerPrefs().TakeCopyFailed()) {
        co_await UntilCalled(Life(), [this](auto onClose) { Views().Popups().Common().ShowSavesAtRisk(onClose); });
    }
    co_await UntilCalled(
        Life(), [this](auto onChecked) { Services<StartupViewServices>().ZEB().CheckConsent(Life(), onChecked); });

    // Loading ends where starting the game begins, though starting may hide this popup at once.
    if (Services<StartupViewServices>().Version().ApplicationNeedUpdate()) {
        const Task<> closed =
            UntilCalled(Life(), [this](auto onClose) { Views().Popups().Startup().ShowForceUpdate(onClose); });
        // Stopped before the wait, so the time the player spends on the popup does not count as
        // loading. The game starts only after it is closed.
        loading.Stop();
        co_await closed;
        co_await StartGame();
    } else {
        const Task<> started = StartGame();
        // Stopped before waiting for `started`, so the pause for an ad counts towards starting the
        // game and not towards loading.
        loading.Stop();
        co_await started;
    }
}

void LoaderPopup::OfferUpdateReward() {
    // With no reward configured, the version is marked as granted right away, so
    // `IsUpdateRewardNeeded` stays false until a newer version runs.
    if (ApplicationServices().SettingsService().GetParameters().updateRewardQuantity < 1) {
        return Services<StartupViewServices>().Version().UpdateRewardGrantedVersion();
    }
    // Runs later, when this popup may be gone, so it captures the views and not `this`, and is
    // registered for the views' life.
    const auto show = [&views = Views()] {
        views.Popups().Startup().ShowForceUpdateReward();
        return true;
    };
    Services<StartupViewServices>().EntranceRegisterActionsService().Register(
        Views().Life(), show, EntranceOrder::ForceUpdateRewardPopup, {EntranceListType::Startup});
}

Task<> LoaderPopup::StartGame() {
    Measured starting(ApplicationServices().Process().Measurements(), kStartGameMeasurement, Life());
    ApplicationServices().AnalyticsService().Helper().GameStartInSession();

    const IAdsService& ads = Services<StartupViewServices>().Ads();
    const bool adIsToCome = ApplicationServices().App().InternetReachable() && ads.IsActive(Placement::SplashScreen);
    // Waits only if the device is online and the placement is active but its ad is not ready yet.
    // The pause is a fixed five seconds and does not depend on when the ad arrives.
    if (adIsToCome && !ads.IsReady(Placement::SplashScreen)) {
        co_await UntilCalled(
            Life(), [this](auto onTime) { ApplicationServices().Rx().Delay(Life(), onTime, kSplashAdWaitSeconds); });
    }
    Hide();
    Views().Startup().Start();
    starting.Stop();  // hiding may have ended this popup's life
}

void LoaderPopup::OnPopupHidden() {
    Services<StartupViewServices>().Controller().StopSplashAnimation();
    ApplicationServices().Process().Get<SplashScreenPopupSpriteLoader>().UnloadCustomSplashScreen();
    // Lets go of the background's sprite, so that its page can count as unused when the release
    // below runs.
    Component().backgroundImage->SetSprite({});
    // By then the logo's node, which holds the same page, has been freed.
    SpriteLibrary& sprites = ApplicationServices().GetScene().Service<SpriteLibrary>();
    // Bound to the application's life, since the popup's own may end before the two frames have
    // passed. The callback captures only the sprite library for the same reason.
    ApplicationServices().Rx().FramesDelay(
        ApplicationServices().Life(), [&sprites] { sprites.ReleaseUnusedPages(); }, 2);
    shown_.reset();
}

}  // namespace Vantor
