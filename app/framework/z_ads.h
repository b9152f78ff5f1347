#pragma once

#include <memory>

#include "app/framework/ad_providers.h"

namespace Vantor {

struct AdManagerCallback {
    std::string providerId;
    std::string placementId;
    ZAdResult result = ZAdResult::None;
};

/// Who serves one format of ad.
class ZAdFormat {
public:
    void RegisterAdProvider(std::unique_ptr<IAdProvider> provider) { provider_ = std::move(provider); }
    /// Null unless it could show an ad now.
    IAdProvider* ReadyProvider(const std::string& placementId) const {
        return provider_ && provider_->CanShow(placementId) ? provider_.get() : nullptr;
    }

private:
    std::unique_ptr<IAdProvider> provider_;
};

using ZInterstitial = ZAdFormat;
using ZRewarded = ZAdFormat;

class ZAds {
public:
    explicit ZAds(ZFramework& framework) : framework_(framework) {}

    /// Registers the mediation for both formats.
    void Init();
    ZInterstitial& Interstitial() { return interstitial_; }
    ZRewarded& Rewarded() { return rewarded_; }

    /// Stores the consent to personalised ads, and raises the event if it is new or has changed.
    void CollectSensitiveData(bool consentStatus);
    /// Nothing until the player has answered.
    std::optional<bool> HasPersonalizedAdConsent() const;
    Event<bool>& OnPersonalizedAdsConsentChanged() { return onPersonalizedAdsConsentChanged_; }

private:
    ZFramework& framework_;
    ZInterstitial interstitial_;
    ZRewarded rewarded_;
    Event<bool> onPersonalizedAdsConsentChanged_;
};

/// Shows ads by the placement ids of `AdsParameters`. One that cannot be shown ends at once as `Failed`.
class ZAdsManager {
public:
    using OnEnded = ResultHandler<AdManagerCallback>;

    explicit ZAdsManager(ZFramework& framework) : framework_(framework) {}

    bool CanShowAd(const std::string& placementId) const;
    /// Raised when an ad has been loaded for a placement id.
    Event<const AdsManagerFetchCallbackData&>& OnAdFetch();
    void ShowInterstitial(LifetimeRef lifetime, const std::string& placementId, OnEnded resultCallback);
    void ShowRewarded(LifetimeRef lifetime, const std::string& placementId, OnEnded resultCallback);

private:
    bool IsPlacement(const std::string& placementId) const;
    void Show(const ZAdFormat& format, LifetimeRef lifetime, const std::string& placementId, OnEnded resultCallback);

    ZFramework& framework_;
};

}  // namespace Vantor
