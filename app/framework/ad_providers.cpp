#include "app/framework/ad_providers.h"

#include <fmt/format.h>

#include "app/common/model/ads_parameters.h"
#include "app/framework/core/z_log.h"
#include "app/framework/z_ads.h"
#include "app/framework/z_analytics.h"

namespace Vantor {

namespace {

// How long the network takes to load the next ad after one was shown.
constexpr double kReloadSeconds = 1;

}  // namespace

void R3IMediation::Init() {
    asked_ = true;
}

bool R3IMediation::IsInitialized() const {
    return asked_ && framework_.AnalyticsVDA().IsInitialized();
}

void R3IMediation::OpenDebuggingSuite() {
    if (!IsInitialized()) return framework_.Logger().Error("R3IMediation", "R3I mediation is not initialized!");
    if (IAdPresenter* presenter = presenter_.Get()) {
        presenter->ShowDebuggingSuite(fmt::format("Ads loading: {}\nAds shown: {}\nPersonalised: {}", unloaded_.size(),
                                                  shown_, framework_.Ads().HasPersonalizedAdConsent().value_or(false)));
    }
}

bool R3IMediation::HasAd(const std::string& placementId) const {
    // A pending simulated result can replace the presenter, but no-fill, an open ad or a running
    // load still rules the ad out.
    return IsInitialized() && !noFill_ && !showing_.Alive() && !unloaded_.contains(placementId) &&
           (simulatedResult_ || presenter_.Get() != nullptr);
}

void R3IMediation::Show(AdType type, const std::string& placementId, std::function<void(ZAdResult)> onEnded) {
    if (!HasAd(placementId)) return onEnded(ZAdResult::Failed);
    if (simulatedResult_) {
        // Taking the result out of its slot here makes it serve one call. The shown counter and
        // the loading stay untouched.
        return framework_.After(
            framework_.Life(), 0,
            [onEnded, result = *std::exchange(simulatedResult_, std::nullopt)] { onEnded(result); });
    }
    ++shown_;
    // This holds the presenter's lifetime rather than a flag, so a presenter that goes away with
    // an ad open does not block later ads.
    showing_ = presenter_.Life();
    const SimulatedAd ad{type, placementId, framework_.Ads().HasPersonalizedAdConsent().value_or(false)};
    presenter_.Get()->ShowAd(ad, framework_.Life().Guard([this, onEnded, placementId](ZAdResult result) {
        showing_ = {};
        Load(placementId, kReloadSeconds);
        onEnded(result);
    }));
}

void R3IMediation::SimulateNotReady(double seconds) {
    for (const AdsData& data : framework_.Process().AdsParameters().ads) Load(data.placementId, seconds);
}

void R3IMediation::Load(const std::string& placementId, double seconds) {
    unloaded_.insert(placementId);
    framework_.After(framework_.Life(), seconds, [this, placementId] {
        // Loads of one placement may overlap. The first timer to end erases the id and raises the
        // event; a later one finds nothing and stays silent.
        if (unloaded_.erase(placementId) == 0) return;
        onAdFetch_.Invoke(AdsManagerFetchCallbackData{"R3I", placementId});
    });
}

void EditorAdProvider::Show(const std::string& placementId, std::function<void(ZAdResult)> onEnded) {
    framework_.Logger().Info(id_, "Show " + placementId);
    framework_.After(framework_.Life(), 0, [onEnded] { onEnded(ZAdResult::Completed); });
}

}  // namespace Vantor
