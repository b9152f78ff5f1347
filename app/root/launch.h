#pragma once

#include <functional>
#include <optional>

#include "app/root/app_controller.h"
#include "app/root/options.h"

namespace Vantor {

/// What a program adds to the game.
struct LaunchExtras {
    /// With this default, the program takes --automation-port.
    std::optional<int> automationPort;
    /// Called before the first frame.
    std::function<void(AppController& app, const Options& options)> attach;
    /// Runs the level editor in place of the game, when the options ask for it; the program offers --editor with it.
    /// Gives what must live until the window closes.
    std::function<std::shared_ptr<void>(Runtime& runtime, const Options& options)> editor;
};

/// The engine's log is off in every build of the game: from `Initialize` on, nothing written to the log is printed,
/// and the framework's log, which writes through it, is silent too. Errors still reach what watches them
/// (`Log::ErrorWatch`: the crash reports, the console's log window).
struct EngineLoggerDisabler {
    static void Initialize();
};

/// Plays the game in a window until that is closed, and gives the exit code.
int Launch(int argc, char** argv, const LaunchExtras& extras = {});

}  // namespace Vantor
