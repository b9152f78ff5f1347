#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/i_platform.h"

namespace Engine {

struct DesktopOptions {
    std::string title;
    std::filesystem::path dataFolder;
    std::optional<PixelSize> windowSize{};  // by default the largest 9:16 window that suits the screen
    bool mute = false;
    std::string language;  // a language code that the device reports instead of its locale's
};

/// The folder `name` in the user's XDG data folder.
std::filesystem::path UserDataFolder(std::string_view name);

/// Throws with one line for the player if there is no display, another instance uses the data folder, or the stored
/// preferences cannot be read; the last is said in a window too.
std::unique_ptr<IPlatform> OpenDesktop(const DesktopOptions& options);

/// Calls `frame` at the window's target frame rate until the window is closed. `frame` answers how long the next one
/// may wait for input, in seconds: the loop sleeps that long unless an event comes first, and 0 keeps the pace.
void RunMainLoop(IWindow& window, const std::function<double()>& frame);

}  // namespace Engine
