/*
 * Turns activation windows into a start and a duration, either for all windows in whole seconds or
 * for the first one in exact milliseconds.
 */
#include "app/common/model/content/kestrel_config.h"

namespace Vantor {

namespace {

std::int64_t WholeSecondsOf(DateTime time) {
    // Integer division drops the fraction: 1900 becomes 1000.
    return time.unixMilliseconds / kMillisecondsPerSecond * kMillisecondsPerSecond;
}

}  // namespace

std::vector<DurationModel> KestrelBaseConfig::GetFeatureStartAndDurationInMs() const {
    std::vector<DurationModel> windows;
    for (const ActivationDate& window : activationDates) {
        const std::int64_t start = WholeSecondsOf(window.fromDate);
        // Both ends are cut before subtracting, so the duration is whole seconds too: 1900 to 4100
        // gives start 1000 and duration 3000.
        windows.push_back({start, WholeSecondsOf(window.toDate) - start});
    }
    return windows;
}

DurationModel KestrelLiveOpConfig::BuildDurationModel() const {
    const std::int64_t start = ActivationStartDate().unixMilliseconds;
    // Not cut: 1900 to 4100 gives 2200 here. Throws when there are no windows.
    return {start, ActivationEndDate().unixMilliseconds - start};
}

}  // namespace Vantor
