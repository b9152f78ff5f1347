/*
 * Tells callers through HasShop that there is no shop, and answers the popups that they ask for
 * all the same: payments fail, while bonuses, rewards and spins simply close. The two popups that
 * take no callback return null.
 */
#pragma once

#include "app/contracts/views/i_shop_popups.h"
#include "app/root/absent/empty_popups.h"

namespace Vantor {

// Not final, so a class can derive from it and override single popups.
class EmptyShopPopups : public IShopPopups, EmptyPopups {
public:
    using EmptyPopups::EmptyPopups;

    bool HasShop() const override { return false; }
    // Dropping the first callback keeps the caller from treating the payment as made.
    PopupPtr ShowPayments(Callback, Callback onFail) override { return Answer(onFail); }
    PopupPtr ShowPaymentsInLosingFlow(Callback, Callback onFail) override { return Answer(onFail); }
    PopupPtr ShowPaymentsConfirm(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowShopSaleBonus(const ExchangePack&) override { return nullptr; }
    PopupPtr ShowPromotion(PromoSource) override { return nullptr; }
    PopupPtr ShowRemoveAdsPromotion(const PromoEntity&, Callback onClose) override { return Answer(onClose); }
    // The rewards aren't read, so nothing is granted here.
    PopupPtr ShowReward(const std::vector<Reward>&, Callback onClose, std::string) override { return Answer(onClose); }
    PopupPtr ShowMultiplyCoinsPopup(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowSpin(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowTutorialFreeSpin(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowSpinReward(const SpinReward&, Callback onClose) override { return Answer(onClose); }
    // This callback takes a bool, and false is what it is answered with.
    PopupPtr ShowSpinNotification(std::function<void(bool)> onClose) override { return Answer(onClose, false); }
    PopupPtr ShowReview(Callback onClose) override { return Answer(onClose); }
};

}  // namespace Vantor
