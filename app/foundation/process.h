#pragma once

#include <memory>
#include <string>

#include "app/common/contracts/app_process.h"

namespace Vantor {

/// How this run was started.
struct LaunchSettings {
    std::string serverAddress;  ///< empty to play offline
    std::string serverSecret;
    std::string query;  ///< as a browser would give it: "?boardId=12"
    /// What the level editor writes boards with, apart from the secret that every game holds.
    std::string designerKey;
};

/// Fills a new process with the engine, the configuration, the clock and the load-time measurements.
/// Throws when a configuration cannot be read.
void SetUpProcess(AppProcess& process, Runtime& runtime, const LaunchSettings& launch);

}  // namespace Vantor
