#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine {

/// One line of editable text, shown in its descendant label "Text". A descendant "Placeholder" shows while it is empty.
/// A secret text, such as a password, shows a dot for each character and is never copied.
class TextInput : public Control, public IKeyHandler {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text, Notify notify = Notify::Yes);
    Node Placeholder() const { return placeholder_; }
    void SetSecret(bool secret) {
        secret_ = secret;
        Show();
    }

    void Focus();
    void Unfocus();
    bool IsFocused() const;

    Event<const std::string&>& OnChanged() { return onChanged_; }
    Event<const std::string&>& OnSubmit() { return onSubmit_; }  // Enter

    void HandleClick(const PointerEvent& event) override;
    void HandleKey(const InputEvent& event) override;
    void HandleFocusLost() override;
    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override { Show(); }

private:
    void OnAwake() override;
    void OnDisable() override;
    void OnLateUpdate(float) override;

    void Replace(size_t from, size_t to, std::string_view typed, Notify notify = Notify::Yes);
    /// What the player's typing or pasting adds: a field for digits takes only those. `SetText` is taken whole.
    std::string Typeable(std::string_view typed) const;
    void MoveCaret(size_t offset);
    void Show();
    /// Between offsets in the text and in what the label shows of it.
    size_t ShownOffset(size_t offset) const;
    size_t TextOffset(size_t shown) const;

    std::string text_;
    int limit_ = 0;
    bool secret_ = false;
    bool digits_ = false;
    Ref<Label> label_;
    Node placeholder_;
    Ref<Image> caretImage_;
    size_t caret_ = 0;  // bytes
    double caretMovedAt_ = 0;
    Event<const std::string&> onChanged_, onSubmit_;
};

}  // namespace Engine
