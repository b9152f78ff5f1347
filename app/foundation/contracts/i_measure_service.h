#pragma once

#include <cstdint>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(MeasureType, Synchronize, DownloadVersion, DownloadSettings, DownloadCrud, FacebookUpdater, RequestUpdater,
             DownloadBoards, GetSettingsFromLocalStorage, GetSettingsFromResource, GetBoardsFromResource,
             DownloadKestrelSettings, DownloadCommunicationPopup);

/// Stopwatches by name.
class IMeasureService {
public:
    virtual ~IMeasureService() = default;

    /// Does nothing while that name is running.
    virtual void Start(std::string_view name) = 0;
    /// The milliseconds since the start; -1 when that name is not running.
    virtual std::int64_t Finish(std::string_view name) = 0;

    void Start(MeasureType type) { Start(EnumName(type)); }
    std::int64_t Finish(MeasureType type) { return Finish(EnumName(type)); }
};

}  // namespace Vantor
