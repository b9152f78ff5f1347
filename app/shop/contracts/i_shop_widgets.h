#pragma once

#include <memory>
#include <string>

#include "app/common/model/placement.h"
#include "app/ui/contracts/i_view.h"

namespace Vantor {

class IGame;
struct PromoEntity;
struct PromoOffer;

struct AdsButtonOptions {
    Placement placement = Placement::None;
    std::string lockit{};
    bool hideIfNotAvailable = false;
    Callback noInternet{};             ///< it was tapped while offline
    std::function<bool()> canWatch{};  ///< empty for "always"
    bool inEvent = false;
    std::string viewName{};  ///< of a host in the losing flow, for analytics
};

/// Offers a rewarded video. It only shows the video and reports; its host grants the reward.
class IAdsButton : public IViewElement {
public:
    /// A video can be asked for.
    virtual bool IsActive() const = 0;
    /// One is being waited for.
    virtual bool IsThrobber() const = 0;
    /// The placement has no video left for now.
    virtual bool IsNoAd() const = 0;

    virtual void UpdateState() = 0;
    virtual void CancelFetching() = 0;
    /// As a tap would.
    virtual void InvokeClick() = 0;

    virtual Event<>& OnClick() = 0;
    virtual Event<>& OnChangedState() = 0;
    /// A video has ended; one of the three below follows.
    virtual Event<>& OnWatch() = 0;
    virtual Event<>& OnCompleted() = 0;
    virtual Event<>& OnSkipped() = 0;
    virtual Event<>& OnFailed() = 0;
    /// It was tapped while `canWatch` said no.
    virtual Event<>& CantWatch() = 0;
};

// The slots of these two among the views are empty in a build without the feature: ask with `Find`.
// A widget becomes a child of its host, on the object that the host's template keeps for it.

class IAdsWidgets {
public:
    virtual ~IAdsWidgets() = default;

    virtual std::shared_ptr<IAdsButton> MakeAdsButton(AdsButtonOptions options) = 0;
    /// For a placement that `IAdsService::CanShow`. It calls back however the ad ends.
    virtual void ShowInterstitial(LifetimeRef lifetime, Placement placement, Callback onComplete) = 0;
};

/// Each button fills in the items and the price of its offer, and buys it.
class IPromoWidgets {
public:
    using Offer = std::shared_ptr<PromoOffer>;

    virtual ~IPromoWidgets() = default;

    virtual std::shared_ptr<IViewElement> MakePromoLevelLoseButton(Offer offer, Callback onBought) = 0;
    /// `viewName` is the host's, for analytics.
    virtual std::shared_ptr<IViewElement> MakeRescuePackButton(Offer offer, Callback onBought, IGame& game,
                                                               std::string viewName) = 0;
    /// Its host makes the purchase.
    virtual std::shared_ptr<IViewElement> MakePromoBanner(const PromoEntity& promo,
                                                          std::function<void(const PromoOffer&)> onBuyClick) = 0;
};

}  // namespace Vantor
