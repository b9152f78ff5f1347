#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"
#include "app/framework/z_policy_guard.h"

namespace Vantor {

/// The consent popups, for those who only watch. A hide event carries whether the player accepted.
class ZebConsenstsEvents final {
public:
    explicit ZebConsenstsEvents(ZPolicyGuard& guard) : guard_(guard) {}

    Event<>& OnGdprPopupShown() { return guard_.OnGDPRPopupShowed(); }
    Event<bool>& OnGdprPopupHide() { return guard_.OnGDPRPopupClosed(); }
    Event<>& OnAdPersonalizationPopupShown() { return guard_.OnPersonalizedAdsPopupShowed(); }
    Event<bool>& OnAdPersonalizationPopupHide() { return guard_.OnPersonalizedAdsPopupClosed(); }
    Event<>& OnAttPopupShown() { return guard_.OnATTPopupShowed(); }
    Event<bool>& OnAttPopupHide() { return guard_.OnATTPopupClosed(); }
    Event<>& OnAttNativePopupShown() { return guard_.OnATTNativePopupShowed(); }
    Event<bool>& OnAttNativePopupHide() { return guard_.OnATTNativePopupClosed(); }

private:
    ZPolicyGuard& guard_;
};

/// What the player has consented to. An unanswered question counts as a no.
class ZEBWrapper final {
public:
    ZEBWrapper(LifetimeRef lifetime, ZFramework& framework)
        : framework_(framework), events_(framework.PolicyGuard()), lifetime_(std::move(lifetime)) {}

    /// Raised when the first answer after `CheckConsent` is a yes, and for no later one.
    Event<>& OnGdprAccepted() { return onGdprAccepted_; }
    bool GdprAccepted() const;
    bool PersonalizedAdsAccepted() const;
    /// Asks whatever is due, once in a process. Calls back when that has ended: at once if it already has.
    void CheckConsent(LifetimeRef lifetime, std::function<void()> callback);
    ZebConsenstsEvents& Events() { return events_; }
    void SetPersonalizedAdsConsent(bool isOn);

private:
    ZFramework& framework_;
    ZebConsenstsEvents events_;
    Event<> onGdprAccepted_;
    Subscription firstAnswer_;
    Lifetime lifetime_;
};

}  // namespace Vantor
