#pragma once

#include <string>
#include <vector>

#include "app/common/contracts/app_process.h"
#include "app/dev/terminal.h"
#include "engine/ui/text_input.h"

namespace Vantor {

/// The console on screen, opened and closed by the backquote key or a circle drawn on the screen. It stays open, with
/// its lines, through a restart.
class TerminalWindow {
public:
    TerminalWindow(Runtime& runtime, Terminal& terminal) : runtime_(runtime), terminal_(terminal) {}

    void Update();
    void Toggle() { open_ = !open_; }

private:
    void Build();
    void OnKey(Key key);
    void Submit(const std::string& line);
    void Recall(int step);
    void Complete();
    void Print(std::string_view text, std::string_view color);
    void ShowLines();

    Runtime& runtime_;
    Terminal& terminal_;
    bool open_ = false;
    std::vector<std::string> lines_{"Type help for the commands. Tab completes, Up and Down recall."};
    std::vector<std::string> history_;
    int recalled_ = 0;  // an index into the history; its size for a fresh line
    Node root_;
    Ref<Label> output_;
    Ref<TextInput> input_;
    Lifetime lifetime_;
};

}  // namespace Vantor
