/*
 * Puts the consent questions to the player one at a time and passes the answers on to analytics
 * and ads. The first-run flow picks at most one dialog; the personalised ads popup and the options
 * form can be asked for later. All of them go through Ask, which stores the answer before the
 * caller's closing step runs, so listeners of a closed event come after the storing. Ask uses the
 * presenter unchecked, so CanAsk has to hold first.
 */
#include "app/framework/z_policy_guard.h"

#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_log.h"
#include "app/framework/core/z_player_prefs.h"
#include "app/framework/z_ads.h"
#include "app/framework/z_analytics.h"
#include "engine/platform/i_platform.h"
#include "shared/log.h"

namespace Vantor {

namespace {

constexpr std::string_view kPrefix = "ZPolicyGuard";
constexpr std::string_view kCmpAnsweredKey = "ZEBConsentFormAnswered";

}  // namespace

void ZPolicyGuard::Initialize() {
    // Both flags are needed: a missing configuration ends the flow without ever setting
    // isInitialized_.
    if (isInitialized_ || isFlowEnded_) return;
    const auto* config = framework_.Configs().Find<PolicyGuardConfig>();
    if (config == nullptr) {
        framework_.Logger().Error(kPrefix, "There is no policy configuration");
        return EndFlow();
    }
    isInitialized_ = true;
    onInitialized_.Invoke();

    if (!CanAsk()) return EndFlow();
    if (CanShowCMPForm() && !framework_.PlayerPrefs().HasKey(kCmpAnsweredKey)) {
        Ask(ConsentDialog::GdprWithAds, cmp_.showed, [this](bool) {
            // Remembered only once the form has closed, so a run that stops while it is open asks
            // again.
            framework_.PlayerPrefs().SetBool(kCmpAnsweredKey, true);
            Log::Catch("Closing the consent form", [&] { cmp_.closed.Invoke(); });
            EndFlow();
        });
    } else if (!framework_.Analytics().GetGDPRConsent().has_value()) {
        const auto dialog = config->askAdsWithGdpr ? ConsentDialog::GdprWithAds : ConsentDialog::Gdpr;
        Ask(dialog, gdpr_.showed, [this](bool accepted) {
            Log::Catch("Closing the consent dialog", [&] { gdpr_.closed.Invoke(accepted); });
            EndFlow();
        });
    } else {
        EndFlow();
    }
}

bool ZPolicyGuard::TryShowPersonalizedAdsPopup() {
    if (!isInitialized_) {
        framework_.Logger().Error(kPrefix, "Service is not initialized");
        return false;
    }
    if (!CanAsk() || framework_.Ads().HasPersonalizedAdConsent().has_value()) return false;
    Ask(ConsentDialog::PersonalizedAds, personalizedAds_.showed,
        [this](bool accepted) { personalizedAds_.closed.Invoke(accepted); });
    return true;
}

bool ZPolicyGuard::CanShowCMPForm() const {
    return isInitialized_ && framework_.PlayerPrefs().GetBool(kCmpTestModeKey, false);
}

void ZPolicyGuard::ShowCMPOptionsForm() {
    if (!CanShowCMPForm() || !CanAsk()) return;
    Ask(ConsentDialog::GdprWithAds, cmpOptions_.showed, [this](bool) { cmpOptions_.closed.Invoke(); });
}

Event<bool>& ZPolicyGuard::OnPersonalizedAdsConsentChanged() {
    return framework_.Ads().OnPersonalizedAdsConsentChanged();
}

// The loader waits for the flow without a time limit, so no listener's failure may stop it.
void ZPolicyGuard::Ask(ConsentDialog dialog, const Event<>& showed, std::function<void(bool)> onClosed) {
    // Set before the event, so that a listener that tries to open another dialog is turned down by
    // CanAsk.
    asking_ = presenter_.Life();
    Log::Catch("Showing a consent dialog", [&] { showed.Invoke(); });
    presenter_.Get()->ShowConsent(dialog, framework_.Life().Guard([this, dialog, onClosed](ConsentAnswer answer) {
        // Cleared first, so the closing listeners may already ask the next question.
        asking_ = {};
        Log::Catch("Storing the consent", [&] { Store(dialog, answer); });
        onClosed(answer.accepted);
    }));
}

void ZPolicyGuard::Store(ConsentDialog dialog, ConsentAnswer answer) {
    if (dialog == ConsentDialog::PersonalizedAds) return framework_.Ads().CollectSensitiveData(answer.accepted);
    framework_.Analytics().SetGDPRConsent(answer.accepted);
    if (dialog == ConsentDialog::GdprWithAds) {
        // The toggle counts only together with acceptance: declined with the toggle on gives false
        // for both, accepted with it off gives true for analytics and false for ads.
        framework_.Ads().CollectSensitiveData(answer.accepted && answer.personalizedAds);
    }
    onAnalyticsConsentChanged_.Invoke(answer.accepted);
}

void ZPolicyGuard::EndFlow() {
    isFlowEnded_ = true;
    onEndCheckingPolicy_.Invoke();
}

}  // namespace Vantor
