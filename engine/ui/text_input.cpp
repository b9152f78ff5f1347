/*
 * Edits a line of UTF-8 text around a caret held as a byte offset. Typing, pasting and deleting
 * all go through Replace, which filters and limits the new part, moves the caret and refreshes the
 * label. A secret is shown as marks, so ShownOffset and TextOffset translate between offsets in
 * the text and in the label. While the input has the focus, OnLateUpdate scrolls the label to the
 * caret and makes it blink.
 */
#include "engine/ui/text_input.h"

#include <cmath>

#include "engine/ui/input.h"
#include "engine/ui/masks.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1.06;
constexpr std::string_view kSecretMark = "\u2022";

// UTF-8 continuation bytes have the form 10xxxxxx. In "é", bytes C3 A9, only C3 starts a
// character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// Steps over whole characters: in "aé", 3 bytes long, offset 3 passes the continuation byte at 2
// and returns 1. At the start it stays 0.
size_t Before(std::string_view text, size_t offset) {
    do {
        if (offset == 0) return 0;
        --offset;
    } while (!StartsCharacter(text[offset]));
    return offset;
}

size_t After(std::string_view text, size_t offset) {
    if (offset >= text.size()) return offset;
    do {
        ++offset;
    } while (offset < text.size() && !StartsCharacter(text[offset]));
    return offset;
}

// At most `room` whole characters, without line breaks and other control codes.
std::string Printable(std::string_view text, int room) {
    std::string kept;
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // Only first bytes use up room, so an accepted character keeps its continuation bytes and
        // the cut falls between characters.
        if (StartsCharacter(byte) && room-- <= 0) break;
        kept += byte;
    }
    return kept;
}

}  // namespace

void TextInput::SetText(std::string_view text, Notify notify) {
    if (text != text_) Replace(0, text_.size(), text, notify);
}

// Both offsets must lie on character starts within the text, with `from` not after `to`; equal
// offsets insert.
void TextInput::Replace(size_t from, size_t to, std::string_view typed, Notify notify) {
    const std::string head = text_.substr(0, from);
    const std::string tail = text_.substr(to);
    // Only the characters that stay count against the limit, so the replaced part frees its room.
    // Typed text that is too long is cut, not refused.
    const std::string middle = Printable(typed, limit_ > 0 ? limit_ - CountCharacters(head + tail) : INT32_MAX);
    const std::string text = head + middle + tail;
    const bool changed = std::exchange(text_, text) != text;
    MoveCaret(head.size() + middle.size());
    Show();
    // Comes last, when caret and label already match. The listener gets the local copy, which
    // stays the same even if it calls SetText.
    if (changed && notify == Notify::Yes) onChanged_.Invoke(text);
}

void TextInput::MoveCaret(size_t offset) {
    caret_ = offset;
    // Restarts the blinking, so the caret is visible right after each move.
    caretMovedAt_ = GetScene().Time().RealTimeSinceStart();
}

// Applied to typed and pasted text only; SetText bypasses the digit filter.
std::string TextInput::Typeable(std::string_view typed) const {
    std::string kept(typed);
    if (digits_) std::erase_if(kept, [](char c) { return c < '0' || c > '9'; });
    return kept;
}

void TextInput::Focus() {
    if (!ActiveAndEnabled() || !Interactable()) return;
    MoveCaret(text_.size());
    GetScene().Service<Input>().SetFocus(GetNode());
}

void TextInput::Unfocus() {
    if (IsFocused()) GetScene().Service<Input>().SetFocus({});
}

bool TextInput::IsFocused() const {
    return GetScene().Service<Input>().Focus() == GetNode();
}

void TextInput::HandleClick(const PointerEvent& event) {
    Focus();
    // Replaces the caret position at the end that Focus has just set. The label's offset counts
    // bytes of the shown text and needs translating.
    if (IsFocused() && label_) MoveCaret(TextOffset(label_->Layout().OffsetAt(event.In(label_->GetNode()))));
}

void TextInput::HandleKey(const InputEvent& event) {
    if (event.type == InputEvent::Type::Text) return Replace(caret_, caret_, Typeable(event.text));
    IWindow& window = GetScene().Service<Input>().Window();
    if (event.control && event.key == Key::V) return Replace(caret_, caret_, Typeable(window.Clipboard()));
    if (event.control && event.key == Key::C) {
        if (!secret_) window.SetClipboard(text_);
        return;
    }
    switch (event.key) {
        // With Control, everything before the caret goes.
        case Key::Backspace: return Replace(event.control ? 0 : Before(text_, caret_), caret_, {});
        case Key::Delete: return Replace(caret_, After(text_, caret_), {});
        case Key::Left: return MoveCaret(Before(text_, caret_));
        case Key::Right: return MoveCaret(After(text_, caret_));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text_.size());
        case Key::Escape: return Unfocus();
        case Key::Enter:
        // The focus is given up first, so a listener that focuses an input again is not overruled.
        // The copy lets it change this text while still reading the submitted one.
        case Key::KeypadEnter: Unfocus(); return onSubmit_.Invoke(std::string(text_));
        default: return;
    }
}

void TextInput::HandleFocusLost() {
    // Shows the text from its beginning again once nobody edits it.
    if (label_) label_->SetScroll(0);
    if (caretImage_) caretImage_->SetEnabled(false);
}

void TextInput::Show() {
    // Keeps the caret inside a text that has become shorter; a larger offset would make substr
    // throw in Replace.
    caret_ = std::min(caret_, text_.size());
    if (label_) {
        std::string marks;
        if (secret_)
            for (int left = CountCharacters(text_); left > 0; --left) marks += kSecretMark;
        label_->SetText(secret_ ? marks : text_);
    }
    if (placeholder_) placeholder_.SetActive(text_.empty());
}

size_t TextInput::ShownOffset(size_t offset) const {
    if (!secret_) return offset;
    // The mark takes 3 bytes in UTF-8: offset 3 in "aé" is 2 characters and so 6 in the label.
    return CountCharacters(std::string_view(text_).substr(0, offset)) * kSecretMark.size();
}

size_t TextInput::TextOffset(size_t shown) const {
    if (!secret_) return shown;
    size_t offset = 0;
    // The way back: 6 / 3 = 2 marks, and two steps of After lead to offset 3.
    for (size_t marks = shown / kSecretMark.size(); marks > 0; --marks) offset = After(text_, offset);
    return offset;
}

void TextInput::OnAwake() {
    Control::OnAwake();
    if (!label_) label_ = GetNode().GetInChildren<Label>(Among::All);
    if (!label_) return;
    TextStyle style = label_->Style();
    // Without markup the label shows the text as typed, so its byte offsets match. Without
    // wrapping the line stays single and scrolls sideways.
    style.markup = style.wrap = false;
    style.minSize = 0;
    label_->SetStyle(style);
    // Cuts off the text that is scrolled out of the label.
    label_->GetNode().GetOrAdd<RectMask>();
    // A caret node that is already there is reused, so waking does not add a second one.
    const Node caret = label_->GetNode().Find("Caret");
    caretImage_ = (caret ? caret : label_->GetNode().AddChild("Caret")).GetOrAdd<Image>();
    caretImage_->SetEnabled(false);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextInput::OnLateUpdate(float) {
    if (!caretImage_ || !IsFocused()) return;
    const Rect room = Insets{0, 0, kCaretWidth, 0}.Shrink(label_->GetNode().LocalRect());
    const size_t shownCaret = ShownOffset(caret_);
    // Adding the scroll back gives the caret's place in unscrolled text, so the new scroll does
    // not build on the old one.
    const float unscrolled = label_->Layout().CaretAt(shownCaret).min.x + label_->Scroll();
    // At most one term is not zero. In room from 0 to 200, a caret at 260 scrolls by 60 and one at
    // 150 by 0.
    label_->SetScroll(std::round(std::max(unscrolled - room.max.x, 0.0f) + std::min(unscrolled - room.min.x, 0.0f)));

    // Asked again because SetScroll has just moved the text.
    const Rect caret = label_->Layout().CaretAt(shownCaret);
    const Node node = caretImage_->GetNode();
    node.SetSize({kCaretWidth, caret.Height() * 0.85f});
    node.SetLocalPosition(caret.Center() + Vec2(kCaretWidth / 2, 0));
    caretImage_->SetColor(label_->GetColor());
    const double shown = GetScene().Time().RealTimeSinceStart() - caretMovedAt_;
    caretImage_->SetEnabled(std::fmod(shown, kBlinkSeconds) < kBlinkSeconds / 2);
    // Wakes up for the next change only: 0.7 seconds after a move, 0.53 - 0.17 = 0.36 seconds
    // remain.
    GetScene().Time().RequestFrameWithin(kBlinkSeconds / 2 - std::fmod(shown, kBlinkSeconds / 2));
}

void TextInput::Members(MemberVisitor& member) {
    member("text", text_);
    member("limit", limit_);
    member("secret", secret_);
    member("digits", digits_);
    member("label", label_, "Text");
    member.Optional("placeholder", placeholder_, "Placeholder");
    Control::Members(member);
}

}  // namespace Engine
