#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>

#include "app/framework/core/json_lines_file.h"
#include "shared/log.h"

namespace Vantor {

/// The app backend, which crash reports and one analytics sink need.
class ZInitFirebase {
public:
    /// Calls back when it has started or has failed to.
    void Init(const std::function<void()>& callback = {});
    bool IsInitialized() const { return isInitialized_; }
    Event<>& OnInitializationSuccess() { return onInitializationSuccess_; }

    void SimulateStartFailure() { failsToStart_ = true; }

private:
    std::atomic<bool> isInitialized_ = false;
    bool failsToStart_ = false;
    Event<> onInitializationSuccess_;
};

/// Writes crashes/reports.jsonl. Every logged error becomes a report by itself, and so every error that the frame
/// loop catches. Any thread may call it. Until the app backend has started, a call logs an error and records nothing.
class ZCrashreportFirebase {
public:
    explicit ZCrashreportFirebase(ZFramework& framework);

    /// Adds a line to the next report.
    void Log(std::string_view message);
    /// Records a failure that the game survives.
    void LogException(const std::exception& exception);
    void LogException(const std::exception_ptr& exception = std::current_exception());

    JsonLinesFile& File() { return file_; }

private:
    bool CheckInitialized() const;
    void RecordError(std::string_view message);
    void Record(std::string_view kind, std::string_view message);

    const ZInitFirebase& backend_;
    JsonLinesFile file_;
    std::atomic<std::int64_t> frameTime_;  // the platform's clock is not for worker threads
    std::mutex mutex_;
    std::deque<std::string> lines_;
    std::string lastError_;
    Log::ErrorWatch errorWatch_;
    Lifetime lifetime_;
};

}  // namespace Vantor
