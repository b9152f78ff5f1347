/*
 * Implements the shop's popup interface over one ICarViews: HasShop answers true, and the Show
 * methods hand back a PopupPtr for what they open. The spin methods take their callbacks by value
 * and move them into the popup, which runs them once it is hidden.
 */
#pragma once

#include "app/shop/contracts/i_shop_popups.h"

namespace Vantor {

class ICarViews;

/// The shop's popups.
class ShopPopups final : public IShopPopups {
public:
    explicit ShopPopups(ICarViews& views) : views_(views) {}

    bool HasShop() const override { return true; }
    PopupPtr ShowPayments(Callback onSuccess, Callback onFail) override;
    PopupPtr ShowPaymentsInLosingFlow(Callback onSuccess, Callback onFail) override;
    PopupPtr ShowPaymentsConfirm(Callback onClose) override;
    PopupPtr ShowShopSaleBonus(const ExchangePack& pack) override;

    /// In promotion_popups.cpp.
    PopupPtr ShowPromotion(PromoSource source) override;
    PopupPtr ShowRemoveAdsPromotion(const PromoEntity& promo, Callback onClose) override;
    PopupPtr ShowReward(const std::vector<Reward>& rewards, Callback onClose, std::string prefabName) override;
    PopupPtr ShowMultiplyCoinsPopup(Callback onClose) override;
    // Returns null and leaves onClose uncalled when the chosen wheel has no rewards.
    PopupPtr ShowSpin(Callback onClose) override;
    PopupPtr ShowTutorialFreeSpin(Callback onClose) override;
    PopupPtr ShowSpinReward(const SpinReward& reward, Callback onClose) override;
    PopupPtr ShowSpinNotification(std::function<void(bool)> onClose) override;
    PopupPtr ShowReview(Callback onClose) override;

private:
    // Held by reference, so the views must outlive this object.
    ICarViews& views_;
};

}  // namespace Vantor
