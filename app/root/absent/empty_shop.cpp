/*
 * Turns purchases and ads down: listeners still get their events, and the caller's callback is
 * answered last.
 */
#include "app/root/absent/empty_shop.h"

#include "app/root/absent/answer.h"

namespace Vantor {

void EmptyPurchaseService::Refuse(const LifetimeRef& lifetime, const std::function<void()>& fail) {
    // Started precedes failed, so a listener that began waiting on the first can stop on the
    // second.
    onPurchaseStarted_.Invoke();
    onPurchaseFailed_.Invoke();
    AnswerNow(lifetime, fail);
}

AdType EmptyAdsService::GetPlacementType(Placement placement) const {
    using enum Placement;
    // LostGame gives Interstitial; a placement outside these three gives Rewarded.
    const bool forced = placement == SplashScreen || placement == PlayGame || placement == LostGame;
    return forced ? AdType::Interstitial : AdType::Rewarded;
}

void EmptyAdsService::Show(LifetimeRef lifetime, Placement placement, std::function<void(const AdResult&)> callback,
                           std::function<void()>) {
    onShown_.Invoke(GetPlacementType(placement), placement, false);
    AnswerNow(lifetime, callback, AdResult{.status = AdStatus::Failed});
}

}  // namespace Vantor
