#pragma once

#include <string>
#include <vector>

#include "app/ui/contracts/i_popup.h"

namespace Vantor {

enum class PromoSource;
struct ExchangePack;
struct PromoEntity;
struct Reward;
struct SpinReward;

/// Payments, offers, rewards, the daily spin and the review prompt.
class IShopPopups {
public:
    virtual ~IShopPopups() = default;

    /// Whether the game sells coins at all. Without a shop, nothing may lead to one.
    virtual bool HasShop() const = 0;
    /// `onSuccess` when the player has bought coins.
    virtual PopupPtr ShowPayments(Callback onSuccess = {}, Callback onFail = {}) = 0;
    virtual PopupPtr ShowPaymentsInLosingFlow(Callback onSuccess = {}, Callback onFail = {}) = 0;
    virtual PopupPtr ShowPaymentsConfirm(Callback onClose = {}) = 0;
    virtual PopupPtr ShowShopSaleBonus(const ExchangePack& pack) = 0;
    /// The current promotion, in the popup that its offer names.
    virtual PopupPtr ShowPromotion(PromoSource source) = 0;
    virtual PopupPtr ShowRemoveAdsPromotion(const PromoEntity& promoEntity, Callback onClose = {}) = 0;
    /// An empty name means the popup's own template.
    virtual PopupPtr ShowReward(const std::vector<Reward>& rewards, Callback onClose = {},
                                std::string prefabName = {}) = 0;
    virtual PopupPtr ShowMultiplyCoinsPopup(Callback onClose = {}) = 0;
    virtual PopupPtr ShowSpin(Callback onClose = {}) = 0;
    /// A free spin that returns to the map once its reward is claimed.
    virtual PopupPtr ShowTutorialFreeSpin(Callback onClose = {}) = 0;
    virtual PopupPtr ShowSpinReward(const SpinReward& reward, Callback onClose = {}) = 0;
    /// Answers whether the player wants to be reminded.
    virtual PopupPtr ShowSpinNotification(std::function<void(bool)> onClose) = 0;
    virtual PopupPtr ShowReview(Callback onClose = {}) = 0;
};

}  // namespace Vantor
