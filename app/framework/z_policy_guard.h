#pragma once

#include "app/framework/core/dispatch.h"
#include "app/framework/z_framework.h"

namespace Vantor {

enum class ConsentDialog { Gdpr, GdprWithAds, PersonalizedAds };

struct ConsentAnswer {
    bool accepted = false;         ///< the dialog was closed with its primary button
    bool personalizedAds = false;  ///< the toggle of `GdprWithAds`
};

/// Shows the consent dialogs.
class IConsentPresenter {
public:
    virtual ~IConsentPresenter() = default;
    /// Calls back once, when the dialog has closed. The policy guard stores the answer.
    virtual void ShowConsent(ConsentDialog dialog, std::function<void(ConsentAnswer)> onClosed) = 0;
};

/// Asks for the player's consent: for analytics at the first run, and for personalised ads on request. Where consent
/// management applies, its form is the dialog that asks both. Without a presenter the questions stay unanswered.
class ZPolicyGuard {
public:
    static constexpr const char* kCmpTestModeKey = "UMP_TEST_MODE";  ///< 1 where consent management is required

    explicit ZPolicyGuard(ZFramework& framework) : framework_(framework) {}

    GuestSlot<IConsentPresenter>& Presenter() { return presenter_; }

    /// Starts the flow, once. It may end before this returns.
    void Initialize();
    bool IsInitialized() const { return isInitialized_; }
    bool IsPolicyFlowEnded() const { return isFlowEnded_; }
    /// False when the player has answered before, or it cannot be shown now.
    bool TryShowPersonalizedAdsPopup();

    bool CanShowCMPForm() const;
    void ShowCMPOptionsForm();
    /// The form is asked again in the next run.
    /// No platform here has a tracking prompt, so the four events about it stay silent.
    bool IsATTAuthorized() const { return true; }

    Event<>& OnInitialized() { return onInitialized_; }
    Event<>& OnEndCheckingPolicy() { return onEndCheckingPolicy_; }
    Event<>& OnGDPRPopupShowed() { return gdpr_.showed; }
    Event<bool>& OnGDPRPopupClosed() { return gdpr_.closed; }
    Event<>& OnPersonalizedAdsPopupShowed() { return personalizedAds_.showed; }
    Event<bool>& OnPersonalizedAdsPopupClosed() { return personalizedAds_.closed; }
    Event<>& OnATTPopupShowed() { return att_.showed; }
    Event<bool>& OnATTPopupClosed() { return att_.closed; }
    Event<>& OnATTNativePopupShowed() { return attNative_.showed; }
    Event<bool>& OnATTNativePopupClosed() { return attNative_.closed; }
    Event<>& OnCMPShowed() { return cmp_.showed; }
    Event<>& OnCMPClosed() { return cmp_.closed; }
    Event<>& OnCMPOptionsShowed() { return cmpOptions_.showed; }
    Event<>& OnCMPOptionsClosed() { return cmpOptions_.closed; }
    Event<bool>& OnAnalyticsConsentChanged() { return onAnalyticsConsentChanged_; }
    Event<bool>& OnPersonalizedAdsConsentChanged();

private:
    template <class... Answer>
    struct PopupEvents {
        Event<> showed;
        Event<Answer...> closed;
    };

    bool CanAsk() const { return presenter_.Get() != nullptr && !asking_.Alive(); }
    void Ask(ConsentDialog dialog, const Event<>& showed, std::function<void(bool accepted)> onClosed);
    void Store(ConsentDialog dialog, ConsentAnswer answer);
    void EndFlow();

    ZFramework& framework_;
    GuestSlot<IConsentPresenter> presenter_;
    LifetimeRef asking_;  // the presenter's, while a dialog is open
    bool isInitialized_ = false;
    bool isFlowEnded_ = false;
    Event<> onInitialized_, onEndCheckingPolicy_;
    Event<bool> onAnalyticsConsentChanged_;
    PopupEvents<bool> gdpr_, personalizedAds_, att_, attNative_;
    PopupEvents<> cmp_, cmpOptions_;
};

}  // namespace Vantor
