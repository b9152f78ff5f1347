#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/primitives.h"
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
    static constexpr std::string_view TOTAL_LOADING_TIME = "TotalTime";
    static constexpr std::string_view FIRST_LOADING_KEY = "TimeMeasurementManager-FirstLoading";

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

}  // namespace Vantor
