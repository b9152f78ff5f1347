#pragma once

#include <string_view>

namespace Vantor {

class ZConfigs;

/// Writes "[prefix] message" to the log. `ZLogConfig` decides which plain messages pass; the others always do.
class ZLog {
public:
    explicit ZLog(const ZConfigs& configs) : configs_(configs) {}

    void Info(std::string_view prefix, std::string_view message, bool isNotFiltered = false) const;
    void Warning(std::string_view prefix, std::string_view message) const;
    void Error(std::string_view prefix, std::string_view message) const;

private:
    bool IsFilteredOut(std::string_view prefix) const;

    const ZConfigs& configs_;
};

}  // namespace Vantor
