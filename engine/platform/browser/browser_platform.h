#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/i_platform.h"

namespace Engine {

struct BrowserOptions {
    /// The page's canvas, as a selector.
    std::string canvas = "#canvas";
    /// Where the page's baked data was put in the file system.
    std::string dataFolder = "/data";
};

/// The machine as a page sees it: the canvas's events and WebGL, the browser's fetch, a store that lasts as long as
/// the page, no sound and no threads.
std::unique_ptr<IPlatform> OpenBrowser(const BrowserOptions& options);

/// Calls `frame` once for each of the browser's animation frames, and never returns.
[[noreturn]] void RunBrowserLoop(std::function<void()> frame);

}  // namespace Engine
