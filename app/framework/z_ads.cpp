/*
 * Picks the provider for an ad and keeps the player's consent to personalised ads. ZAds owns the
 * two formats, and its Init has to come first: a format without a provider has none ready, so
 * CanShowAd is false and a show fails. ZAdsManager checks the placement id, asks the format for a
 * ready provider and passes the result to the caller with the provider's id.
 */
#include "app/framework/z_ads.h"

#include "app/common/model/ads_parameters.h"
#include "app/framework/core/z_player_prefs.h"
#include "app/framework/z_policy_guard.h"

namespace Vantor {

namespace {

constexpr std::string_view kConsentKey = "ZEBAdsConsentSensitiveDataV2";

}  // namespace

void ZAds::Init() {
    interstitial_.RegisterAdProvider(std::make_unique<InterstitialProvider>(framework_));
    rewarded_.RegisterAdProvider(std::make_unique<RewardedProvider>(framework_));
}

void ZAds::CollectSensitiveData(bool consentStatus) {
    // An unset value equals neither true nor false, so a first answer of false is stored and
    // announced too, while repeating it does nothing.
    if (framework_.PlayerPrefs().FindBool(kConsentKey) == consentStatus) return;
    framework_.PlayerPrefs().SetBool(kConsentKey, consentStatus);
    // Sends the effective consent: a stored yes goes out as false while ATT is not authorised.
    onPersonalizedAdsConsentChanged_.Invoke(HasPersonalizedAdConsent().value_or(false));
}

std::optional<bool> ZAds::HasPersonalizedAdConsent() const {
    const std::optional<bool> stored = framework_.PlayerPrefs().FindBool(kConsentKey);
    if (!stored) return std::nullopt;
    return *stored && framework_.PolicyGuard().IsATTAuthorized();
}

bool ZAdsManager::CanShowAd(const std::string& placementId) const {
    ZAds& ads = framework_.Ads();
    // True when either format is ready, so it does not promise that the other one can show.
    return IsPlacement(placementId) && (ads.Interstitial().ReadyProvider(placementId) != nullptr ||
                                        ads.Rewarded().ReadyProvider(placementId) != nullptr);
}

Event<const AdsManagerFetchCallbackData&>& ZAdsManager::OnAdFetch() {
    return framework_.Mediation().OnAdFetch();
}

void ZAdsManager::ShowInterstitial(LifetimeRef lifetime, const std::string& placementId, OnEnded resultCallback) {
    Show(framework_.Ads().Interstitial(), std::move(lifetime), placementId, std::move(resultCallback));
}

void ZAdsManager::ShowRewarded(LifetimeRef lifetime, const std::string& placementId, OnEnded resultCallback) {
    Show(framework_.Ads().Rewarded(), std::move(lifetime), placementId, std::move(resultCallback));
}

bool ZAdsManager::IsPlacement(const std::string& placementId) const {
    return !placementId.empty() && framework_.Process().AdsParameters().GetAdsData(placementId) != nullptr;
}

void ZAdsManager::Show(const ZAdFormat& format, LifetimeRef lifetime, const std::string& placementId,
                       OnEnded resultCallback) {
    IAdProvider* provider = IsPlacement(placementId) ? format.ReadyProvider(placementId) : nullptr;
    if (provider == nullptr) {
        return Dispatch(lifetime, resultCallback, AdManagerCallback{"ZEB", placementId, ZAdResult::Failed});
    }
    // Captures copies and not this, so the result may arrive after Show has returned.
    provider->Show(placementId, [lifetime, resultCallback, placementId, id = provider->Id()](ZAdResult result) {
        Dispatch(lifetime, resultCallback, AdManagerCallback{id, placementId, result});
    });
}

}  // namespace Vantor
