/*
 * Splits the shop's popups between two owners: payments, their confirmation and the sale bonus are
 * opened by this class, and every other request goes on to a second IShopPopups. Callers see a
 * single interface and cannot tell which side answered. To take a popup over from the other side,
 * replace its forwarding line with a definition of its own.
 */
#pragma once

#include "app/contracts/views/i_shop_popups.h"

namespace Vantor {

class ICarViews;

/// The shop's popups. What the shop does not have yet (offers, the spin, rewards, the review) is `others`'s.
class ShopPopups final : public IShopPopups {
public:
    // Both references are kept, not copied, so the views and the other popups have to outlive this
    // object.
    ShopPopups(ICarViews& views, IShopPopups& others) : views_(views), others_(others) {}

    // Answered here rather than by the other side, because the payments popup is this class's own.
    bool HasShop() const override { return true; }
    PopupPtr ShowPayments(Callback onSuccess, Callback onFail) override;
    PopupPtr ShowPaymentsInLosingFlow(Callback onSuccess, Callback onFail) override;
    PopupPtr ShowPaymentsConfirm(Callback onClose) override;
    PopupPtr ShowShopSaleBonus(const ExchangePack& pack) override;

    // From here on each call is passed on with its arguments unchanged, and the popup that comes
    // back is the other side's.
    PopupPtr ShowPromotion(PromoSource source) override { return others_.ShowPromotion(source); }
    PopupPtr ShowRemoveAdsPromotion(const PromoEntity& promo, Callback onClose) override {
        return others_.ShowRemoveAdsPromotion(promo, std::move(onClose));
    }
    PopupPtr ShowReward(const std::vector<Reward>& rewards, Callback onClose, std::string prefabName) override {
        return others_.ShowReward(rewards, std::move(onClose), std::move(prefabName));
    }
    PopupPtr ShowMultiplyCoinsPopup(Callback onClose) override { return others_.ShowMultiplyCoinsPopup(onClose); }
    PopupPtr ShowSpin(Callback onClose) override { return others_.ShowSpin(std::move(onClose)); }
    PopupPtr ShowTutorialFreeSpin(Callback onClose) override { return others_.ShowTutorialFreeSpin(onClose); }
    PopupPtr ShowSpinReward(const SpinReward& reward, Callback onClose) override {
        return others_.ShowSpinReward(reward, std::move(onClose));
    }
    PopupPtr ShowSpinNotification(std::function<void(bool)> onClose) override {
        return others_.ShowSpinNotification(std::move(onClose));
    }
    PopupPtr ShowReview(Callback onClose) override { return others_.ShowReview(std::move(onClose)); }

private:
    ICarViews& views_;
    IShopPopups& others_;
};

}  // namespace Vantor
