#pragma once

#include "app/framework/contracts/i_zeb_wrapper.h"
#include "app/framework/z_policy_guard.h"

namespace Vantor {

class ZebConsenstsEvents final : public IZebConsentEvents {
public:
    explicit ZebConsenstsEvents(ZPolicyGuard& guard) : guard_(guard) {}

    Event<>& OnGdprPopupShown() override { return guard_.OnGDPRPopupShowed(); }
    Event<bool>& OnGdprPopupHide() override { return guard_.OnGDPRPopupClosed(); }
    Event<>& OnAdPersonalizationPopupShown() override { return guard_.OnPersonalizedAdsPopupShowed(); }
    Event<bool>& OnAdPersonalizationPopupHide() override { return guard_.OnPersonalizedAdsPopupClosed(); }
    Event<>& OnAttPopupShown() override { return guard_.OnATTPopupShowed(); }
    Event<bool>& OnAttPopupHide() override { return guard_.OnATTPopupClosed(); }
    Event<>& OnAttNativePopupShown() override { return guard_.OnATTNativePopupShowed(); }
    Event<bool>& OnAttNativePopupHide() override { return guard_.OnATTNativePopupClosed(); }

private:
    ZPolicyGuard& guard_;
};

class ZEBWrapper final : public IZEBWrapper {
public:
    ZEBWrapper(LifetimeRef lifetime, ZFramework& framework)
        : framework_(framework), events_(framework.PolicyGuard()), lifetime_(std::move(lifetime)) {}

    Event<>& OnGdprAccepted() override { return onGdprAccepted_; }
    bool GdprAccepted() const override;
    bool PersonalizedAdsAccepted() const override;
    void CheckConsent(LifetimeRef lifetime, std::function<void()> callback) override;
    IZebConsentEvents& Events() override { return events_; }
    void SetPersonalizedAdsConsent(bool isOn) override;

private:
    ZFramework& framework_;
    ZebConsenstsEvents events_;
    Event<> onGdprAccepted_;
    Subscription firstAnswer_;
    Lifetime lifetime_;
};

}  // namespace Vantor
