/*
 * Gives the parts of a level's popup a common way to close it and to reach its sprites. A
 * component receives the close action from its maker and calls it with the reason, so it need not
 * know the popup.
 */
#pragma once

#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/common/contracts/popup_click_action.h"
#include "app/ui/bases/views.h"

namespace Vantor {

/// How a component closes its popup.
using CloseAction = std::function<void(PopupClickAction)>;

/// A part of a level's popup.
template <class TReferences>
class PopupElement : public View<TReferences> {
protected:
    explicit PopupElement(ICarViews& views, CloseAction closeAction = {})
        : View<TReferences>(views), closeAction_(std::move(closeAction)) {}

    // False for components made without an action, such as the coin indicator.
    bool CanClose() const { return closeAction_ != nullptr; }
    // Needs an action: calling an empty `std::function` throws `std::bad_function_call`.
    void CloseAs(PopupClickAction action) const { closeAction_(action); }
    void CloseOnClick(const Ref<Button>& button, PopupClickAction action) {
        // `this->` is required because the method comes from a base that depends on the template
        // parameter.
        this->AddOnClickEvent(button, [this, action] { CloseAs(action); });
    }

    SpriteService& Sprites() const { return this->ApplicationServices().SpriteFactoryService(); }

private:
    CloseAction closeAction_;
};

/// A button of the kit, with its text.
struct TextButton {
    Ref<Button> button;
    Ref<Label> text;

    // Switches the button's whole node, not just whether it can be clicked.
    void SetActive(bool active) const { button->GetNode().SetActive(active); }

    void Members(MemberVisitor& member) {
        member("Button", button, ".");
        member("Text", text);
    }
};

}  // namespace Vantor
