#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/foundation/measure_service.h"
#include "engine/platform/storage.h"
#include "engine/platform/system.h"

namespace Vantor {

struct TimeMeasurement {
    std::string name;
    std::int64_t start = 0;
    std::optional<std::int64_t> end;  ///< absent while it runs
};

/// Some measurements, with what analytics says about this load.
struct MeasurementReport {
    std::vector<TimeMeasurement> measurements;
    bool firstLoadSession = false;
    bool firstLoadInstall = false;
};

/// Times the steps of loading by name, in milliseconds spent with the app in focus. Any thread may call it.
class TimeMeasurementManager {
public:
    static constexpr std::string_view kTotalLoadingTime = "TotalTime";
    static constexpr std::string_view kFirstLoadingKey = "TimeMeasurementManager-FirstLoading";

    TimeMeasurementManager(const IClock& clock, IKeyValueStore& store);

    /// Replaces an earlier measurement of that name.
    void StartMeasurement(std::string_view name);
    /// Does nothing for a name that was never started.
    void StopMeasurement(std::string_view name);

    /// Begins a new session, as after a restart.
    void RestartMeasurements();
    void SetFocus(bool hasFocus);

    std::int64_t TotalTimeElapsedInApp() const;
    std::int64_t TimeElapsedInAppThisSession() const;

    /// Those still running count up to now.
    std::vector<TimeMeasurement> GetMeasurements() const;

    /// A report of one measurement for each start and stop since the last call, oldest first.
    std::vector<MeasurementReport> TakeEvents();

    /// Every measurement, with "TotalTime" up to now. Later reports no longer count as a first load.
    MeasurementReport TakeSummary();

private:
    std::int64_t Now() const;
    TimeMeasurement* Find(std::string_view name);
    const TimeMeasurement& Store(TimeMeasurement measurement);
    MeasurementReport Report(std::vector<TimeMeasurement> measurements) const;

    const IClock& clock_;
    mutable std::recursive_mutex mutex_;
    std::vector<TimeMeasurement> measurements_;
    std::vector<MeasurementReport> cachedEvents_;
    bool firstEventInSessionSent_ = false;
    bool firstLoadingAfterInstall_ = false;
    std::int64_t totalTimeInBackground_ = 0;
    std::int64_t sessionStart_ = 0;  // in time spent in the app
    std::optional<std::int64_t> focusLostAt_;
};

/// Times a part of loading for as long as it lives: on the load-time measurements that analytics reports, on a
/// stopwatch, or on both. One that goes after its `owner` has ended was abandoned, and is left untimed.
class Measured {
public:
    Measured(TimeMeasurementManager& measurements, std::string_view name,
             std::optional<LifetimeRef> owner = std::nullopt)
        : Measured(&measurements, nullptr, name, std::move(owner)) {}
    Measured(MeasureService& stopwatch, std::string_view name, std::optional<LifetimeRef> owner = std::nullopt)
        : Measured(nullptr, &stopwatch, name, std::move(owner)) {}
    Measured(MeasureService& stopwatch, MeasureType type, std::optional<LifetimeRef> owner = std::nullopt)
        : Measured(stopwatch, EnumName(type), std::move(owner)) {}
    Measured(TimeMeasurementManager& measurements, MeasureService* stopwatch, std::string_view name, LifetimeRef owner)
        : Measured(&measurements, stopwatch, name, std::move(owner)) {}

    Measured(const Measured&) = delete;
    Measured& operator=(const Measured&) = delete;
    ~Measured() {
        if (!owner_ || owner_->Alive()) Stop();
    }

    /// Ends it, whatever became of the owner, and gives the stopwatch's milliseconds: -1 without one, or once stopped.
    std::int64_t Stop();

private:
    Measured(TimeMeasurementManager* measurements, MeasureService* stopwatch, std::string_view name,
             std::optional<LifetimeRef> owner);

    TimeMeasurementManager* measurements_;
    MeasureService* stopwatch_;
    std::string name_;
    std::optional<LifetimeRef> owner_;
    bool running_ = true;
};

}  // namespace Vantor
