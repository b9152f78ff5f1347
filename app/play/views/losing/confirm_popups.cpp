/*
 * Confirms that lives, fuel or a booster pack have been obtained, with one template for all three.
 * `ShowConfirmation` fills in the texts and the picture while the popup is built, and `Notice`
 * takes over when it is shown and hidden. For fuel and boosters the constructor also carries out
 * the purchase, so asking for the popup is the act of buying. That is why `BuyBoostPack` checks
 * the coins before it asks for one.
 */
#include "app/assets/sprite_service.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/play_view_services.h"
#include "app/play/views/losing/confirm_popup.h"
#include "app/play/views/losing/losing_popups.h"

namespace Vantor {

void ShowConfirmation(ICarViews& views, Node popup, const std::string& lockit, Sprite picture) {
    // Works from the node alone: the references are added if it has none yet.
    const auto& parts = *popup.GetOrAdd<DialogReferences>();
    const ITranslationService& translation = views.ApplicationServices().TranslationService();
    // Every text and the picture are set each time, because the template is shared and poolable: a
    // reused popup could otherwise still show those of another purchase.
    parts.title->SetText(translation.Translate(lockit + "_Title"));
    parts.description->SetText(translation.Translate(lockit + "_Description"));
    parts.okButtonText->SetText(translation.Translate(lockit + "_Button"));
    // The picture is not taken from the references but found by its path, so moving it in the
    // template means changing this line too.
    popup.Find("MainWindow/Content/Picture").Require<Image>()->SetSprite(std::move(picture));
}

namespace {

const SpriteService& Sprites(const ICarViews& views) {
    return views.ApplicationServices().SpriteFactoryService();
}

// Makes no purchase itself; it only reports one.
class LifesConfirmPopup final : public Popup<DialogReferences> {
public:
    LifesConfirmPopup(ICarViews& views, Callback onClose)
        : Popup(views, kConfirmPrefab, PopupType::LIFES), notice_(*this, std::move(onClose)) {
        ShowConfirmation(views, Go(), "LifesConfirmPopup", Sprites(views).GetRewardIcon(RewardType::LIFE));
    }

private:
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

// The next two make the purchase as they are built, so a second request for the popup on top buys nothing.

class FuelConfirmPopup final : public Popup<DialogReferences> {
public:
    FuelConfirmPopup(ICarViews& views, Callback onClose)
        : Popup(views, kConfirmPrefab, PopupType::FUEL), notice_(*this, std::move(onClose)) {
        ShowConfirmation(views, Go(), "FuelConfirmPopup", Sprites(views).GetRewardIcon(RewardType::FUEL));
        // Tied to building the popup and not to showing it, so `OnPopupShown` has no part in the
        // purchase.
        Services<PlayViewServices>().Fuel().Refill();
    }

private:
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

class BoostConfirmPopup final : public Popup<DialogReferences> {
public:
    // The pack is used only during construction and is not stored, so the caller need not keep it
    // any longer.
    BoostConfirmPopup(ICarViews& views, const BoostPack& pack)
        : Popup(views, kConfirmPrefab, PopupType::BOOST), notice_(*this, {}) {
        ShowConfirmation(views, Go(), "BuyBoostConfirmPopup", Sprites(views).GetBoostIcon(pack.type));
        ApplicationServices().BoostService().Buy(pack);
    }

private:
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

}  // namespace

PopupPtr LosingPopups::ShowLifesConfirm(Callback onClose) {
    return views_.Popups().Manager().Create<LifesConfirmPopup>(std::move(onClose));
}

// The callback belongs to the popup and not to the refill, which is done as soon as the popup has
// been built.
PopupPtr LosingPopups::ShowFuelConfirm(Callback onSuccess) {
    return views_.Popups().Manager().Create<FuelConfirmPopup>(std::move(onSuccess));
}

PopupPtr LosingPopups::ShowBoostConfirm(const BoostPack& pack) {
    return views_.Popups().Manager().Create<BoostConfirmPopup>(pack);
}

}  // namespace Vantor
