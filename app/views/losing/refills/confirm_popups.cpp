/*
 * Builds the notices that follow a purchase of lives, fuel or a boost, and makes the fuel and
 * boost purchases itself. The LosingPopups methods ask the popup manager for a popup, the shared
 * base constructor fills in texts and picture, and the derived constructor's body then does the
 * buying. The popup for lives only reports.
 */
#include "app/contracts/assets/i_sprite_service.h"
#include "app/contracts/play/i_boost_service.h"
#include "app/contracts/play/i_fuel_service.h"
#include "app/views/losing/losing_popups.h"
#include "app/views/losing/refills/confirm_popup.h"

namespace Vantor {

ConfirmPopup::ConfirmPopup(ICarViews& views, PopupType type, const std::string& lockit, Sprite picture,
                           Callback onClose)
    : NoticePopup(views, kPrefab, type, std::move(onClose)) {
    // The prefix picks all three texts: "FuelConfirmPopup" leads to FuelConfirmPopup_Title,
    // FuelConfirmPopup_Description and FuelConfirmPopup_Button.
    SetLockit(Component().title, lockit + "_Title");
    SetLockit(Component().description, lockit + "_Description");
    SetLockit(Component().okButtonText, lockit + "_Button");
    Go().Find("MainWindow/Content/Picture").Require<Image>()->SetSprite(std::move(picture));
}

namespace {

const ISpriteService& Sprites(const ICarViews& views) {
    return views.Services().SpriteFactoryService();
}

class LifesConfirmPopup final : public ConfirmPopup {
public:
    LifesConfirmPopup(ICarViews& views, Callback onClose)
        : ConfirmPopup(views, PopupType::LIFES, "LifesConfirmPopup", Sprites(views).GetRewardIcon(RewardType::LIFE),
                       std::move(onClose)) {}
};

// The next two make the purchase as they are built, so a second request for the popup on top buys nothing.

class FuelConfirmPopup final : public ConfirmPopup {
public:
    FuelConfirmPopup(ICarViews& views, Callback onClose)
        : ConfirmPopup(views, PopupType::FUEL, "FuelConfirmPopup", Sprites(views).GetRewardIcon(RewardType::FUEL),
                       std::move(onClose)) {
        // Called during construction, so the refill is asked for before the notice can be closed.
        // FuelRequest::Buy passes its run callback as onClose and counts on this order.
        Services().Fuel().Refill();
    }
};

class BoostConfirmPopup final : public ConfirmPopup {
public:
    BoostConfirmPopup(ICarViews& views, const BoostPack& pack)
        : ConfirmPopup(views, PopupType::BOOST, "BuyBoostConfirmPopup", Sprites(views).GetBoostIcon(pack.type), {}) {
        Services().BoostService().Buy(pack);
    }
};

}  // namespace

PopupPtr LosingPopups::ShowLifesConfirm(Callback onClose) {
    return views_.Popups().Manager().Create<LifesConfirmPopup>(std::move(onClose));
}

// Creating the popup is the purchase, and nothing is checked here; callers ask CanRefill first, as
// FuelRequest::Buy does.
PopupPtr LosingPopups::ShowFuelConfirm(Callback onSuccess) {
    return views_.Popups().Manager().Create<FuelConfirmPopup>(std::move(onSuccess));
}

PopupPtr LosingPopups::ShowBoostConfirm(const BoostPack& pack) {
    return views_.Popups().Manager().Create<BoostConfirmPopup>(pack);
}

}  // namespace Vantor
