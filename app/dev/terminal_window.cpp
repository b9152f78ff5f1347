/*
 * Shows the terminal on screen and feeds it what is typed. Update builds the nodes when the
 * console opens and destroys them when it closes, while the printed lines, the history and the
 * recall position live in this object and so outlast them. A submitted line is echoed, run by the
 * terminal, and its errors and result are printed in their own colours.
 */
#include "app/dev/terminal_window.h"

#include "engine/runtime/runtime.h"
#include "shared/text.h"

namespace Vantor {
namespace {

constexpr std::size_t kKeptLines = 200;
constexpr std::string_view kTypedColor = "#ffcb1f";
constexpr std::string_view kErrorColor = "#ff8a8a";
constexpr std::string_view kResultColor = "#ffffff";

// Beside the text input, it hears the keys in their order among the typed letters.
struct KeyListener : Component, IKeyHandler {
    void HandleKey(const InputEvent& event) override { onKey.Invoke(event.key); }
    void HandleFocusLost() override {}

    Event<Key> onKey;
};

}  // namespace

void TerminalWindow::Update() {
    if (runtime_.GetInput().KeyWentDown(Key::Backquote)) Toggle();
    if (open_ && !root_) Build();
    // Escape and Toggle only change open_. The nodes go here, in Update, so a key handler does not
    // destroy the node that is calling it.
    if (!open_ && root_) {
        input_->Unfocus();
        root_.Destroy();
    }
}

void TerminalWindow::Build() {
    // Each build makes new nodes, so the subscriptions of the last build end before new ones are
    // made.
    lifetime_.Renew();
    root_ = runtime_.Templates().Instantiate("DevConsole");
    output_ = root_.At("Panel/Output/Content").Require<Label>();
    input_ = root_.At("Panel/Input").Require<TextInput>();
    input_->GetNode().Add<KeyListener>()->onKey.Subscribe(lifetime_, [this](Key key) { OnKey(key); });
    input_->OnSubmit().Subscribe(lifetime_, [this](const std::string& line) { Submit(line); });
    // The key that opens the console also types.
    input_->OnChanged().Subscribe(
        lifetime_, [this](const std::string& text) { input_->SetText(ReplaceAll(text, "`", ""), Notify::No); });
    input_->Focus();
    ShowLines();
}

void TerminalWindow::OnKey(Key key) {
    switch (key) {
        case Key::Up: return Recall(-1);
        case Key::Down: return Recall(1);
        case Key::Tab: return Complete();
        case Key::Escape: open_ = false; return;
        default: return;
    }
}

void TerminalWindow::Submit(const std::string& line) {
    input_->SetText("");
    input_->Focus();
    if (Trim(line).empty()) return;
    // A line repeated at once is stored once, so Up does not step through copies of it.
    if (history_.empty() || history_.back() != line) history_.push_back(line);
    recalled_ = static_cast<int>(history_.size());

    Print("> " + line, kTypedColor);
    const CommandOutput output = terminal_.Run(line);
    for (const std::string& error : output.errors) Print(error, kErrorColor);
    if (!output.result.empty()) Print(output.result, kResultColor);
}

void TerminalWindow::Recall(int step) {
    const int count = static_cast<int>(history_.size());
    // With 3 lines stored, recalled_ starts at 3; Up gives 2, the newest line, and Down returns to
    // 3, which is an empty input.
    recalled_ = std::clamp(recalled_ + step, 0, count);
    input_->SetText(recalled_ < count ? history_[recalled_] : "");
}

void TerminalWindow::Complete() {
    const std::vector<std::string> names = terminal_.Complete(input_->Text());
    if (names.empty()) return;
    if (names.size() == 1) return input_->SetText(names.front() + " ");
    // Shortens the first name until it matches as many commands as the typed text did. If "h"
    // matches "help" and "hero", "help" and "hel" match one name, and "he" matches both. It stops
    // at the typed length at the latest.
    std::string common = names.front();
    while (terminal_.Complete(common).size() < names.size()) common.pop_back();
    input_->SetText(common);
    Print(Join(names, "   "), kResultColor);
}

void TerminalWindow::Print(std::string_view text, std::string_view color) {
    // Every line gets its own colour tags, so dropping old lines cannot cut a tag pair in two.
    for (const std::string& line : Split(text, '\n'))
        lines_.push_back(fmt::format("<color={}>{}</color>", color, line));
    if (lines_.size() > kKeptLines) lines_.erase(lines_.begin(), lines_.end() - kKeptLines);
    ShowLines();
}

void TerminalWindow::ShowLines() {
    output_->SetText(Join(lines_, "\n"));
    output_->GetNode().SetAnchoredPosition({0, 0});
}

}  // namespace Vantor
