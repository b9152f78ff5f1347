/*
 * Measures durations by keeping the start time of each running name in a map: `Start` adds an
 * entry, `Finish` subtracts and removes it, so a name can be timed again afterwards.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "engine/platform/system.h"
#include "shared/enum_names.h"
#include "shared/ordered_map.h"

namespace Vantor {

CARPOOL_ENUM(MeasureType, Synchronize, DownloadVersion, DownloadSettings, DownloadCrud, FacebookUpdater, RequestUpdater,
             DownloadBoards, GetSettingsFromLocalStorage, GetSettingsFromResource, GetBoardsFromResource,
             DownloadKestrelSettings, DownloadCommunicationPopup);

/// Stopwatches by name.
class MeasureService final {
public:
    explicit MeasureService(const IClock& clock) : clock_(clock) {}

    /// Does nothing while that name is running.
    void Start(std::string_view name) { starts_.TryAdd(std::string(name), Now()); }
    // The enum form uses the value's name as the key, so it shares one stopwatch with the text
    // form of the same name.
    void Start(MeasureType type) { Start(EnumName(type)); }

    /// The milliseconds since the start; -1 when that name is not running.
    std::int64_t Finish(std::string_view name) {
        const std::int64_t* start = starts_.Find(name);
        // `start` points into the map, so it is read before `Remove` drops the entry.
        const std::int64_t duration = start != nullptr ? Now() - *start : -1;
        starts_.Remove(name);
        return duration;
    }
    std::int64_t Finish(MeasureType type) { return Finish(EnumName(type)); }

private:
    // Cuts off the fraction: 1.2345 seconds become 1234.
    std::int64_t Now() const { return static_cast<std::int64_t>(clock_.Seconds() * 1000); }

    const IClock& clock_;
    OrderedMap<std::string, std::int64_t> starts_;
};

}  // namespace Vantor
