/*
 * Shows the store's coin packs as slots and carries a tap on a price through to the purchase.
 * SetupSlots makes one slot for each available pack, and a slot hands its pack back to Buy when
 * tapped. Buy locks the buttons of the host and the slots, and either outcome of the purchase
 * unlocks them. SetupSlots only appends, so ClearElements has to come between two fillings or the
 * packs would show twice.
 */
#include "app/views/shop/shop_component.h"

#include "app/contracts/assets/i_sprite_service.h"
#include "app/contracts/shop/i_purchase_service.h"
#include "app/contracts/shop/i_store_service.h"
#include "app/contracts/views/i_common_popups.h"
#include "app/contracts/views/i_shop_popups.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {

void CoinSlotReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("Icon", icon);
    member("Count", count);
    member("BuyButton", buyButton);
    member("Price", price, "BuyButton/Text");
}

void CoinPackSlot::OnShow() {
    const CoinSlotReferences& parts = Component();
    // A pack without an asset keeps the picture that the slot already has.
    if (!pack_->asset.empty()) parts.icon->SetSprite(Services().SpriteFactoryService().Get(pack_->asset));
    parts.count->SetText(std::to_string(pack_->quantity));
    parts.price->SetText(Services().Purchase().GetLocalizedPrice(*pack_));
    AddOnClickEvent(parts.buyButton, [this] { onBuy_(*pack_); });
}

ShopComponent::ShopComponent(ICarViews& views, BaseView& host, Callback onBought)
    : views_(views), host_(host), onBought_(std::move(onBought)) {}

void ShopComponent::SetupSlots(Node container) {
    for (const auto& pack : views_.Services().StoreService().GetAvailableCoinPacks()) {
        auto slot = std::make_shared<CoinPackSlot>(views_, pack, [this](const ExchangePack& bought) { Buy(bought); });
        slot->Show();
        slot->Go().SetParent(container);
        elements_.push_back(std::move(slot));
    }
}

void ShopComponent::ClearElements() {
    // The list is emptied before the first slot hides, so code that runs during a Hide finds no
    // half-cleared list.
    for (const auto& element : std::exchange(elements_, {})) element->Hide();
}

void ShopComponent::SetButtonsEnabled(bool enabled) {
    for (const auto& element : elements_) enabled ? element->EnableButtons() : element->DisableButtons();
}

// A tap while the store is out of reach explains why; during a purchase the buttons are off.
void ShopComponent::Buy(const ExchangePack& pack) {
    IPurchaseService& purchases = views_.Services().Purchase();
    if (!purchases.IsActive()) {
        views_.Popups().Common().ShowConnect({});
        return;
    }
    host_.DisableButtons();
    SetButtonsEnabled(false);
    // Shared by success and failure, so that neither can leave the buttons locked.
    const auto enable = [this] {
        host_.EnableButtons();
        SetButtonsEnabled(true);
    };
    purchases.Buy(
        host_.Life(), pack,
        [this, enable, pack] {
            // The pack is captured by value, because this handler and the one inside it run after
            // the caller's reference may have ended.
            enable();
            views_.Popups().Shop().ShowPaymentsConfirm([this, pack] {
                const IStoreService& store = views_.Services().StoreService();
                const RewardType bonus = pack.BonusType();
                // Judged when the confirmation closes, not at the purchase. A bonus of
                // LIVES_NOLIMIT in a sale opens the bonus popup; COIN or NONE opens nothing more.
                if (store.IsInSaleMode() && bonus != RewardType::NONE && bonus != RewardType::COIN) {
                    views_.Popups().Shop().ShowShopSaleBonus(pack);
                }
                // Follows at once, even while the bonus popup is still open.
                if (onBought_) onBought_();
            });
        },
        enable);
}

}  // namespace Vantor
