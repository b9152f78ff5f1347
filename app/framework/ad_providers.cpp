#include "app/framework/ad_providers.h"

#include <fmt/format.h>

#include "app/framework/core/z_log.h"
#include "app/framework/z_ads.h"
#include "app/framework/z_analytics.h"

namespace Vantor {

void R3IMediation::Init() {
    asked_ = true;
}

bool R3IMediation::IsInitialized() const {
    return asked_ && framework_.AnalyticsVDA().IsInitialized();
}

void R3IMediation::OpenDebuggingSuite() {
    if (!IsInitialized()) return framework_.Logger().Error("R3IMediation", "R3I mediation is not initialized!");
    if (IAdPresenter* presenter = presenter_.Get()) {
        presenter->ShowDebuggingSuite(fmt::format("Ad ready: {}\nAds shown: {}\nPersonalised: {}", HasAd(), shown_,
                                                  framework_.Ads().HasPersonalizedAdConsent().value_or(false)));
    }
}

bool R3IMediation::HasAd() const {
    return IsInitialized() && !noFill_ && !showing_.Alive() && (simulatedResult_ || presenter_.Get() != nullptr);
}

void R3IMediation::Show(AdType type, const std::string& placementId, std::function<void(ZAdResult)> onEnded) {
    if (!HasAd()) return onEnded(ZAdResult::Failed);
    if (simulatedResult_) {
        return framework_.After(framework_.Life(), 0, [onEnded, result = *simulatedResult_] { onEnded(result); });
    }
    ++shown_;
    showing_ = presenter_.Life();
    const SimulatedAd ad{type, placementId, framework_.Ads().HasPersonalizedAdConsent().value_or(false)};
    presenter_.Get()->ShowAd(ad, framework_.Life().Guard([this, onEnded](ZAdResult result) {
        showing_ = {};
        onEnded(result);
    }));
}

void EditorAdProvider::Show(const std::string& placementId, std::function<void(ZAdResult)> onEnded) {
    framework_.Logger().Info(id_, "Show " + placementId);
    framework_.After(framework_.Life(), 0, [onEnded] { onEnded(ZAdResult::Completed); });
}

}  // namespace Vantor
