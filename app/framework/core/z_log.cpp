/*
 * Puts the prefix before each message and hands it to the shared log. Only Info is filtered, and
 * it looks up the configuration on every call, so plain messages are dropped until ZLogConfig is
 * registered unless the caller sets `isNotFiltered`.
 */
#include "app/framework/core/z_log.h"

#include <regex>

#include <fmt/format.h>

#include "app/framework/core/z_configs.h"
#include "shared/log.h"

namespace Vantor {

void ZLog::Info(std::string_view prefix, std::string_view message, bool isNotFiltered) const {
    if (isNotFiltered || !IsFilteredOut(prefix)) Log::Info(fmt::format("[{}] {}", prefix, message));
}

void ZLog::Warning(std::string_view prefix, std::string_view message) const {
    Log::Warning(fmt::format("[{}] {}", prefix, message));
}

void ZLog::Error(std::string_view prefix, std::string_view message) const {
    Log::Error(fmt::format("[{}] {}", prefix, message));
}

bool ZLog::IsFilteredOut(std::string_view prefix) const {
    const ZLogConfig* config = configs_.Find<ZLogConfig>();
    if (config == nullptr) return true;
    // `canLogOnProd` is enough in a debug build too, whatever `disableZLogsOnDebugBuilds` says.
    const bool isOn = (kDebugBuild && !config->disableZLogsOnDebugBuilds) || config->canLogOnProd;
    if (!isOn) return true;
    if (!config->isFilteringLogs) return false;
    const std::regex filter(config->regexFilter,
                            config->ignoreCaseInRegex ? std::regex::icase : std::regex::ECMAScript);
    // With the filter "Server" and no inversion, "GameServerUtils" matches, true == false, and the
    // message passes. With inversion the same prefix is dropped and the others pass.
    return std::regex_search(prefix.begin(), prefix.end(), filter) == config->invertFilter;
}

}  // namespace Vantor
