/*
 * Declares the holder of a purchase's source. The setters overwrite one another, so the last one
 * called before the purchase decides.
 */
#pragma once

#include "app/analytics/analytics_little_helper.h"
#include "app/analytics/contracts/shop_analytics.h"

namespace Vantor {

class PurchaseSourceHelper final : public IPurchaseSourceHelper, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void SetShopActive(bool active) override;
    void SetMoves(int paidContinuesUsed) override;
    void SetBoost(BoostType boostType) override;
    void SetLives() override { source_ = Source::Lives; }
    void SetCoins() override { source_ = Source::Coins; }
    void SetSpin() override { source_ = Source::Spin; }
    void SetEnergy() override { source_ = Source::Energy; }
    void SetPromo(PromoType type) override;
    void AddParameterIfShould() override;

private:
    // `Default` stands for no recorded cause and is reported as "shop_icon_click".
    enum class Source { Default, Moves, Boost, Lives, Coins, Spin, Energy, Promo };

    std::string SourceText() const;

    Source source_ = Source::Default;
    // Meaningful only while `source_` is `Moves`; like the two details below, it keeps its old
    // value when the source changes.
    int paidContinuesUsed_ = 0;
    BoostType boostType_ = BoostType::NONE;
    PromoType promoType_ = PromoType::Default;
    bool shopActive_ = false;
};

}  // namespace Vantor
