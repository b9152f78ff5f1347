/*
 * Drives one booster slot: icon, padlock, counter and labels. Changes set a flag or the count and
 * then go through RefreshButton, which works out from all of them together which parts are
 * visible. The count on show is kept apart from the player's stock, so it can lag behind and be
 * animated to the new number.
 */
#include "app/game/views/hud/boost_button.h"

#include <cmath>

#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

constexpr float kCounterUpdateDuration = 1.2F;
constexpr char kCounter[] = "PlaceholderIcon/Child/Counter";
constexpr char kPlusSign[] = "PlaceholderIcon/Child/Button";
constexpr char kFreeLabel[] = "Free_Label";

}  // namespace

BoostButton::BoostButton(IApplicationServices& services, BoostType type, Node slot, Handlers handlers)
    : BaseGui(services.AudioService()),
      services_(services),
      type_(type),
      animator_(slot.At("PlaceholderIcon").Require<Animator>()) {
    SetGo(slot);
    slot.SetActive(true);
    GetPlaceholder("PlaceholderIcon/Child/Icon")->SetSprite(services.SpriteFactoryService().GetBoostIcon(type));
    // The lock is tested at the click, since ownership and the free and infinite flags change
    // after construction.
    AddOnClickEvent([this, handlers] { IsUnlocked() ? handlers.onBoostClicked() : handlers.onPadlockClicked(); });
    AddOnClickEvent("Padlock", handlers.onPadlockClicked);
}

int BoostButton::Quantity() const {
    return services_.GameStateService().GameState().boosts.GetBoostCount(type_);
}

void BoostButton::Build() {
    isOwned_ = services_.BoostService().IsUnlocked(type_);
    SetBoostCount(Quantity());
}

void BoostButton::Rebind() {
    // The selection is dropped without a trigger or a redraw; the panel's Reset calls Build next,
    // which redraws.
    animator_->Rebind();
    isSelected_ = false;
}

void BoostButton::SetBoostCount(int count) {
    // A tween still running would go on writing its own numbers over the new label.
    counterTween_.Kill();
    count_ = count;
    RefreshButton();
}

void BoostButton::PlayBoostCount(int count) {
    isOwned_ = services_.BoostService().IsUnlocked(type_);
    // Read before SetBoostCount overwrites it. On a counted, unselected button, going from 3 to 0
    // hides the counter at once, as visibility follows the final count; going from 0 to 3 shows
    // it, starting again from 0.
    const int from = count_;
    SetBoostCount(count);
    const auto show = [text = GetChild(kCounter).GetInChildren<Label>(Among::All)](float value) {
        text->SetText(std::to_string(std::lround(value)));
    };
    show(static_cast<float>(from));
    counterTween_ =
        Tween(Life(), Go()).Value(static_cast<float>(from), static_cast<float>(count), kCounterUpdateDuration, show);
}

void BoostButton::SetState(bool isSelected) {
    // The trigger fires only on a real change. The refresh below is unconditional, because
    // SetInfinite and SetIsFreeBoost call this after changing another flag.
    if (std::exchange(isSelected_, isSelected) != isSelected) animator_->SetTrigger(isSelected ? "active" : "inactive");
    RefreshButton();
}

void BoostButton::SetInfinite(bool status) {
    isInfinite_ = status;
    SetState(false);
}

void BoostButton::SetIsFreeBoost(bool status) {
    isFree_ = status;
    Build();
    SetState(false);
}

void BoostButton::RefreshButton() {
    GetChild("PlaceholderIcon").SetActive(IsUnlocked());
    GetChild("Padlock").SetActive(!IsUnlocked());
    GetChild("Rays").SetActive(isSelected_);

    const bool isCounted = !isFree_ && !isInfinite_;
    GetChild(kCounter).GetInChildren<Label>(Among::All)->SetText(std::to_string(count_));
    GetChild(kCounter).SetActive(isCounted && count_ != 0 && !isSelected_);
    // Unlike the counter, the plus sign stays while the button is selected.
    GetChild(kPlusSign).SetActive(isCounted && count_ == 0);
    GetChild("Infinite").SetActive(isInfinite_ && !isFree_ && !isSelected_);
    GetChild(kFreeLabel).SetActive(isFree_ && !isSelected_);
}

}  // namespace Vantor
