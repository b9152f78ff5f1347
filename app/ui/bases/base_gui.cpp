/*
 * Finds the parts of a light view by path and connects its buttons. Each connected button is
 * remembered in a list, through which all of them are switched on or off together.
 */
#include "app/ui/bases/base_gui.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "app/ui/bases/clicks.h"

namespace Vantor {

void BaseGui::Destroy() {
    if (go_) go_.Destroy();
    buttonSet_.clear();
}

Node BaseGui::GetChild(std::string_view childName) const {
    if (const Node child = TryGetChild(childName)) return child;
    // Failing here names the missing path and its parent, instead of a null node causing trouble
    // later.
    throw std::runtime_error(fmt::format(R"([BaseGui][getChild]No child named "{}" in "{}".)", childName, go_.Name()));
}

Ref<Image> BaseGui::GetPlaceholder(std::string_view childName) const {
    return GetChild<Image>(childName);
}

Ref<Label> BaseGui::GetTextField(std::string_view childName) const {
    return GetChild<Label>(childName);
}

void BaseGui::RemoveChildren() const {
    for (const Node child : go_.Children()) child.Destroy();
}

void BaseGui::AddOnClickEvent(Node button, Callback action) {
    Listen(button, WithClickSound(audioService_, std::move(action)));
}

void BaseGui::AddOnClickEvent(std::string_view childName, Callback action) {
    AddOnClickEvent(GetChild(childName), std::move(action));
}

void BaseGui::AddOnClickEvent(Callback action) {
    Listen(go_, std::move(action));
}

void BaseGui::Listen(Node node, Callback handler) {
    const Ref<Button> button = node.Require<Button>();
    // A button with two actions is listed once, yet both handlers are subscribed below.
    if (std::find(buttonSet_.begin(), buttonSet_.end(), button) == buttonSet_.end()) buttonSet_.push_back(button);
    button->OnClick().Subscribe(lifetime_, std::move(handler));
}

void BaseGui::InvokeClick(std::string_view childName) const {
    const Ref<Button> button = GetChild<Button>(childName);
    // Runs the handlers as a tap would, but not for a button that is inactive or disabled.
    if (button && button->ActiveAndEnabled()) button->OnClick().Invoke();
}

void BaseGui::SwitchButtons(bool on) {
    for (const Ref<Button>& button : buttonSet_) {
        // The first test skips buttons whose object is already gone.
        if (button && button->Interactable()) button->SetEnabled(on);
    }
}

}  // namespace Vantor
