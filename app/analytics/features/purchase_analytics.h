#pragma once

#include "app/analytics/analytics_little_helper.h"
#include "app/analytics/contracts/purchase_analytics.h"
#include "app/analytics/contracts/shop_analytics.h"

namespace Vantor {

/// The store-purchase funnel of one kind of pack: "attempt", then "completed", "cancelled" or "failed". A completed
/// purchase also goes to the social network's purchase log and to attribution, with the first and second deposits.
template <class T>
class PackPurchaseAnalytics : public IPurchaseAnalytics<T>, protected AnalyticsLittleHelper {
public:
    PackPurchaseAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder,
                          IPurchaseSourceHelper& sourceHelper)
        : AnalyticsLittleHelper(peers, eventBuilder), sourceHelper_(sourceHelper) {}

    void Attempt(const PurchaseInfo& info, const T& pack) override;
    void Completed(const PurchaseInfo& info, const T& pack) override;
    void Failed(const PurchaseInfo& info, std::string_view reason, const T& pack) override;
    void Canceled(const PurchaseInfo& info, const T& pack) override;

protected:
    /// What the log calls this kind of pack, and where it is sold.
    virtual std::string_view ItemType() const = 0;
    virtual std::string_view Source() const = 0;
    virtual void ExtraParameters(Builder& event, const T& pack) const = 0;
    virtual void BonusParameters(Builder& event, const T& pack) const = 0;
    /// What attribution counts of one purchase.
    virtual int GetPackQuantity(const T& pack) const = 0;

private:
    template <class AddRest>
    void SendStage(std::string_view stage, const PurchaseInfo& info, const T& pack, const AddRest& addRest);

    IPurchaseSourceHelper& sourceHelper_;
};

class ExchangePackPurchaseAnalytics final : public PackPurchaseAnalytics<ExchangePack> {
public:
    using PackPurchaseAnalytics::PackPurchaseAnalytics;

private:
    std::string_view ItemType() const override { return "ExchangePack"; }
    std::string_view Source() const override { return "shop"; }
    void ExtraParameters(Builder& event, const ExchangePack& pack) const override;
    void BonusParameters(Builder& event, const ExchangePack& pack) const override;
    int GetPackQuantity(const ExchangePack& pack) const override { return pack.quantity; }
};

class PromoOfferPurchaseAnalytics final : public PackPurchaseAnalytics<PromoOffer> {
public:
    using PackPurchaseAnalytics::PackPurchaseAnalytics;

private:
    std::string_view ItemType() const override { return "PromoPack"; }
    std::string_view Source() const override { return "promo"; }
    void ExtraParameters(Builder& event, const PromoOffer& pack) const override;
    void BonusParameters(Builder&, const PromoOffer&) const override {}
    int GetPackQuantity(const PromoOffer&) const override { return 1; }
};

/// "displayed": an offer that a screen has shown, where and in which position.
class OfferWatchAnalytics final : public IOfferWatchAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void SendWatchOfferEvent(const OfferWatchModel& offer) override;
};

}  // namespace Vantor
