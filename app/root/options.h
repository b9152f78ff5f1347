#pragma once

#include <optional>

#include "app/foundation/process.h"
#include "engine/platform/desktop/desktop_platform.h"

namespace Vantor {

struct Options {
    Engine::DesktopOptions desktop;
    LaunchSettings launch;
    /// With neither this nor a server's address, the game runs a server of its own.
    bool offline = false;
    /// Only in the developer build.
    std::optional<int> automationPort;
    /// Set when there is nothing left to do: the help, the version or a mistake has been printed.
    std::optional<int> exitCode;
};

/// Without a default for the automation port, there is no such option; without `withEditor`, no --editor.
Options ParseOptions(int argc, const char* const* argv, std::optional<int> automationPort = {},
                     bool withEditor = false);

}  // namespace Vantor
