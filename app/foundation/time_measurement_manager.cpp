/*
 * Times named steps on a clock that stands still while the app is out of focus. `SetFocus` adds up
 * the time spent away, and the elapsed times subtract it from the raw clock. Starts and stops also
 * queue reports, which `TakeEvents` hands over once. Methods that hold the lock call others that
 * take it again, so the mutex has to be recursive. `Measured` drives this manager, the plain
 * stopwatch or both under one name.
 */
#include "app/foundation/time_measurement_manager.h"

#include "shared/list.h"

namespace Vantor {

TimeMeasurementManager::TimeMeasurementManager(const IClock& clock, IKeyValueStore& store)
    : clock_(clock), firstLoadingAfterInstall_(!store.Has(kFirstLoadingKey)) {
    // Written at once, so the next manager on this store no longer counts as a first load.
    if (firstLoadingAfterInstall_) store.SetInt(kFirstLoadingKey, 1);
}

void TimeMeasurementManager::StartMeasurement(std::string_view name) {
    const std::lock_guard lock(mutex_);
    cachedEvents_.push_back(Report({Store({std::string(name), TimeElapsedInAppThisSession()})}));
}

void TimeMeasurementManager::StopMeasurement(std::string_view name) {
    const std::lock_guard lock(mutex_);
    if (TimeMeasurement* measurement = Find(name)) {
        measurement->end = TimeElapsedInAppThisSession();
        cachedEvents_.push_back(Report({*measurement}));
    }
}

void TimeMeasurementManager::RestartMeasurements() {
    const std::lock_guard lock(mutex_);
    measurements_.clear();
    // The new session counts from here; queued reports and the first-load flags stay as they are.
    sessionStart_ = TotalTimeElapsedInApp();
}

void TimeMeasurementManager::SetFocus(bool hasFocus) {
    const std::lock_guard lock(mutex_);
    // A repeated notice is ignored; otherwise a second loss would move `focusLostAt_`, and a
    // second gain would read an empty one.
    if (hasFocus == !focusLostAt_) return;
    if (hasFocus) totalTimeInBackground_ += Now() - *focusLostAt_;
    focusLostAt_ = hasFocus ? std::nullopt : std::optional(Now());
}

std::int64_t TimeMeasurementManager::TotalTimeElapsedInApp() const {
    const std::lock_guard lock(mutex_);
    // With focus lost at 8000 and 3000 spent away before, this stays at 5000 until focus returns.
    return focusLostAt_.value_or(Now()) - totalTimeInBackground_;
}

std::int64_t TimeMeasurementManager::TimeElapsedInAppThisSession() const {
    const std::lock_guard lock(mutex_);
    return TotalTimeElapsedInApp() - sessionStart_;
}

std::vector<TimeMeasurement> TimeMeasurementManager::GetMeasurements() const {
    const std::lock_guard lock(mutex_);
    std::vector<TimeMeasurement> measurements = measurements_;
    for (TimeMeasurement& measurement : measurements) {
        // Fills in the copy only; the stored measurement keeps running.
        if (!measurement.end) measurement.end = TimeElapsedInAppThisSession();
    }
    return measurements;
}

std::vector<MeasurementReport> TimeMeasurementManager::TakeEvents() {
    const std::lock_guard lock(mutex_);
    return std::exchange(cachedEvents_, {});
}

MeasurementReport TimeMeasurementManager::TakeSummary() {
    const std::lock_guard lock(mutex_);
    Store({std::string(kTotalLoadingTime), 0, TimeElapsedInAppThisSession()});
    MeasurementReport summary = Report(GetMeasurements());
    // Changed after the summary is built, so this one still carries the first-load flags.
    firstEventInSessionSent_ = true;
    firstLoadingAfterInstall_ = false;
    return summary;
}

std::int64_t TimeMeasurementManager::Now() const {
    return static_cast<std::int64_t>(clock_.Seconds() * 1000);
}

TimeMeasurement* TimeMeasurementManager::Find(std::string_view name) {
    return List::Find(measurements_, [&](const TimeMeasurement& measurement) { return measurement.name == name; });
}

const TimeMeasurement& TimeMeasurementManager::Store(TimeMeasurement measurement) {
    TimeMeasurement* const earlier = Find(measurement.name);
    // Replaces in place, so a restarted name keeps its position. The reference holds only until
    // the vector grows or is cleared, so callers copy from it at once.
    return (earlier != nullptr ? *earlier : measurements_.emplace_back()) = std::move(measurement);
}

MeasurementReport TimeMeasurementManager::Report(std::vector<TimeMeasurement> measurements) const {
    return {std::move(measurements), !firstEventInSessionSent_, firstLoadingAfterInstall_};
}

Measured::Measured(TimeMeasurementManager* measurements, MeasureService* stopwatch, std::string_view name,
                   std::optional<LifetimeRef> owner)
    : measurements_(measurements), stopwatch_(stopwatch), name_(name), owner_(std::move(owner)) {
    // A name already running keeps its earlier start here, while the manager below starts it anew.
    if (stopwatch_ != nullptr) stopwatch_->Start(name_);
    if (measurements_ != nullptr) measurements_->StartMeasurement(name_);
}

std::int64_t Measured::Stop() {
    // Only the first call counts; later ones return -1 and record nothing.
    if (!std::exchange(running_, false)) return -1;
    const std::int64_t milliseconds = stopwatch_ != nullptr ? stopwatch_->Finish(name_) : -1;
    if (measurements_ != nullptr) measurements_->StopMeasurement(name_);
    return milliseconds;
}

}  // namespace Vantor
