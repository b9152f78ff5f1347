#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// The consent popups, for those who only watch. A hide event carries whether the player accepted.
class IZebConsentEvents {
public:
    virtual ~IZebConsentEvents() = default;

    virtual Event<>& OnGdprPopupShown() = 0;
    virtual Event<bool>& OnGdprPopupHide() = 0;
    virtual Event<>& OnAdPersonalizationPopupShown() = 0;
    virtual Event<bool>& OnAdPersonalizationPopupHide() = 0;
    virtual Event<>& OnAttPopupShown() = 0;
    virtual Event<bool>& OnAttPopupHide() = 0;
    virtual Event<>& OnAttNativePopupShown() = 0;
    virtual Event<bool>& OnAttNativePopupHide() = 0;
};

/// What the player has consented to. An unanswered question counts as a no.
class IZEBWrapper {
public:
    virtual ~IZEBWrapper() = default;

    /// Raised when the first answer after `CheckConsent` is a yes, and for no later one.
    virtual Event<>& OnGdprAccepted() = 0;
    virtual bool GdprAccepted() const = 0;
    virtual bool PersonalizedAdsAccepted() const = 0;
    /// Asks whatever is due, once in a process. Calls back when that has ended: at once if it already has.
    virtual void CheckConsent(LifetimeRef lifetime, std::function<void()> callback) = 0;
    virtual IZebConsentEvents& Events() = 0;
    virtual void SetPersonalizedAdsConsent(bool isOn) = 0;
};

}  // namespace Vantor
