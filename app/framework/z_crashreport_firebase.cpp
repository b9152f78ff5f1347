/*
 * Starts the app backend and turns errors and exceptions into JSON reports. Log collects lines in
 * a short queue, and Record empties it into the next report, so a line goes into one report only.
 * Errors arrive by themselves through errorWatch_, exceptions through LogException.
 */
#include "app/framework/z_crashreport_firebase.h"

#include "engine/runtime/runtime.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor {

namespace {

constexpr std::size_t kMaxLines = 32;
constexpr int kMaxCharacters = 2000;

}  // namespace

void ZInitFirebase::Init(const std::function<void()>& callback) {
    // Success raises the event first; the callback runs after a failure too, so it has to ask
    // IsInitialized.
    isInitialized_ = !failsToStart_;
    if (isInitialized_) onInitializationSuccess_.Invoke();
    if (callback) callback();
}

// By the order of the fields the watch starts after the file, mutex and lines that RecordError
// uses, and ends before they are destroyed.
ZCrashreportFirebase::ZCrashreportFirebase(ZFramework& framework)
    : backend_(framework.InitFirebase()),
      file_(framework, "crashes/reports.jsonl", 0),
      frameTime_(framework.Platform().Clock().UtcMilliseconds()),
      errorWatch_([this](std::string_view message) { RecordError(message); }),
      lifetime_(framework.Life()) {
    framework.Process().GetRuntime().EachUpdate(
        lifetime_, [this, &clock = framework.Platform().Clock()](float) { frameTime_ = clock.UtcMilliseconds(); });
}

void ZCrashreportFirebase::Log(std::string_view message) {
    if (!CheckInitialized()) return;
    const std::lock_guard lock(mutex_);
    if (lines_.size() == kMaxLines) lines_.pop_front();
    lines_.push_back(Shorten(message, kMaxCharacters, true));
}

void ZCrashreportFirebase::LogException(const std::exception& exception) {
    if (CheckInitialized()) Record("exception", exception.what());
}

void ZCrashreportFirebase::LogException(const std::exception_ptr& exception) {
    if (CheckInitialized()) Record("exception", Log::MessageOf(exception));
}

bool ZCrashreportFirebase::CheckInitialized() const {
    if (backend_.IsInitialized()) return true;
    Log::Error("[ZCrashreportFirebase] Firebase not initialized!");
    return false;
}

// The log calls it under its own lock. An error that comes in every frame must not push the others out of the file.
void ZCrashreportFirebase::RecordError(std::string_view message) {
    // Tests the backend silently, since CheckInitialized would log an error from inside the log.
    // Only repeats in a row are skipped: A, A, B, A gives three reports.
    if (!backend_.IsInitialized() || message == lastError_) return;
    lastError_ = message;
    Record("error", message);
}

void ZCrashreportFirebase::Record(std::string_view kind, std::string_view message) {
    JsonWriter report;
    report.BeginObject().Key("time").Integer(frameTime_).Key("kind").String(kind);
    report.Key("message").String(Shorten(message, kMaxCharacters, true)).Key("log").BeginArray();
    // Held until the end, so that taking the lines and appending the report are one step for other
    // threads.
    const std::lock_guard lock(mutex_);
    for (const std::string& line : std::exchange(lines_, {})) report.String(line);
    file_.Append(report.EndArray().EndObject().Text());
}

}  // namespace Vantor
