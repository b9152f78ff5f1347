/*
 * Shows the gear button, opens and closes its ring, and moves both between canvases together. The
 * button's sorting order follows `IsExtended()`, so it has to be set again after each change of
 * the ring.
 */
#include "app/game/views/hud/settings_ring_button.h"

#include "app/assets/contracts/sort_order.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/ui/canvas.h"

namespace Vantor {

void SettingsRingButtonReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("Gear", settingsButton);
}

// The callback covers every way the ring can close, including a tap outside it or a choice made in
// it.
SettingsRingButton::SettingsRingButton(ICarViews& views)
    : View(views, kPrefab), ring_(views, [this] { SortAgainstBlend(); }) {}

void SettingsRingButton::OnEarlyShow() {
    SetParentToCanvas();
    SortAgainstBlend();
}

void SettingsRingButton::OnShow() {
    AddOnClickEvent(Component().settingsButton, [this] {
        ring_.ChangeVisibility();
        // Needed for opening, since the ring's callback runs only when it closes.
        SortAgainstBlend();
    });
}

void SettingsRingButton::SetParentToGameCanvas() {
    SetParent(Views().Layers().GetGameCanvas());
}

void SettingsRingButton::SetParentToCanvas() {
    SetParent(Views().Layers().GetCanvas());
}

void SettingsRingButton::SetParent(Node canvas) {
    ring_.Go().SetParent(canvas);
    // The ring's node exists from construction, but the button's own may not, so it is checked.
    if (Go()) Go().SetParent(canvas);
}

bool SettingsRingButton::CloseRing() {
    ring_.Hide();
    // True while the closing animation still runs, even if an earlier call started it; false once
    // the ring is down.
    return ring_.IsShown();
}

void SettingsRingButton::SortAgainstBlend() {
    if (!Go()) return;
    const int order = ring_.IsExtended() ? SortOrder::kRingButtonOnTop : SortOrder::kRingButtonDefault;
    Views().Layers().SetSortingOrder(*Component().canvas, order);
}

}  // namespace Vantor
