/*
 * Swaps the log's sinks for ones that append to a vector for each level, and puts the former sinks
 * back on destruction. Captures may nest if the inner one ends first.
 */
#pragma once

#include <string>
#include <vector>

#include "shared/log.h"

namespace Testing {

/// Collects what is logged while it exists.
class LogCapture {
public:
    LogCapture()
        : previous_(
              Jastrel::Shared::Log::SetUp({.info = Into(infos), .warning = Into(warnings), .error = Into(errors)})) {}
    ~LogCapture() { Jastrel::Shared::Log::SetUp(std::move(previous_)); }
    // The sinks refer to this object's own vectors, so it must stay where it is.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    static Jastrel::Shared::Log::Sink Into(std::vector<std::string>& lines) {
        return [&lines](std::string_view line) { lines.emplace_back(line); };
    }

    // Declared after the vectors, which must exist before sinks that write to them are set up.
    Jastrel::Shared::Log::Sinks previous_;
};

}  // namespace Testing
