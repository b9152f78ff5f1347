/*
 * Passes each message to the sink of its level, with one lock and one set of sinks for the whole
 * process. An error reaches the registered watches first and the error sink last. Sinks run while
 * the lock is held, so a slow one holds up other threads that log.
 */
#include "shared/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include <fmt/format.h>

namespace Jastrel::Shared::Log {
namespace {

Sink StandardError(const char* level) {
    return [level](std::string_view message) { fmt::print(stderr, "{}: {}\n", level, message); };
}

struct Output {
    std::recursive_mutex mutex;  // a sink may log
    // `info` stays empty here, so those messages are dropped until `SetUp` supplies a sink.
    Sinks sinks{.warning = StandardError("warning"), .error = StandardError("error")};
    std::vector<const Sink*> errorWatches;
};

Output& TheOutput() {
    // Built on first use, so logging already works while other globals are being initialised.
    static Output output;
    return output;
}

void Write(Sink Sinks::* level, std::string_view message) {
    const std::lock_guard lock(TheOutput().mutex);
    if (const Sink& sink = TheOutput().sinks.*level) sink(message);
}

}  // namespace

Sinks SetUp(Sinks sinks) {
    const std::lock_guard lock(TheOutput().mutex);
    return std::exchange(TheOutput().sinks, std::move(sinks));
}

ErrorWatch::ErrorWatch(Sink sink) : sink_(std::move(sink)) {
    const std::lock_guard lock(TheOutput().mutex);
    // The list keeps the address of the member, so a watch must not move while it is registered.
    TheOutput().errorWatches.push_back(&sink_);
}

ErrorWatch::~ErrorWatch() {
    // Waits for an `Error` under way on another thread, so `sink_` is not destroyed in the middle
    // of a call.
    const std::lock_guard lock(TheOutput().mutex);
    std::erase(TheOutput().errorWatches, &sink_);
}

void Info(std::string_view message) {
    Write(&Sinks::info, message);
}

void Warning(std::string_view message) {
    Write(&Sinks::warning, message);
}

void Error(std::string_view message) {
    const std::lock_guard lock(TheOutput().mutex);
    for (const Sink* watch : TheOutput().errorWatches) (*watch)(message);
    Write(&Sinks::error, message);
}

void Exception(std::string_view context, const std::exception_ptr& error) {
    Error(fmt::format("{}: {}", context, MessageOf(error)));
}

std::string MessageOf(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined, so it is answered first.
    if (!error) return "no error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Jastrel::Shared::Log
