#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// The consent prompts report themselves; this is the switch on the settings screen.
class IGDPRAnalytics {
public:
    virtual ~IGDPRAnalytics() = default;

    virtual void AdsPersonalizationConsent(bool adsAccepted) = 0;
};

class IAssetUpdateAnalytics {
public:
    virtual ~IAssetUpdateAnalytics() = default;

    virtual void Displayed() = 0;
    virtual void Clicked() = 0;
    virtual void Started() = 0;
    virtual void Finished() = 0;
    virtual void Failed() = 0;
};

/// Measures only while the player is on level 1.
class IFirstLevelLoadingAnalytics {
public:
    virtual ~IFirstLevelLoadingAnalytics() = default;

    virtual void StartMeasurementFirstLevel(std::string_view measurementName) = 0;
    virtual void StopMeasurementFirstLevel(std::string_view measurementName) = 0;
};

/// A duration that is reported before the game state is set waits for it.
class ITimeMeasureAnalytics {
public:
    virtual ~ITimeMeasureAnalytics() = default;

    virtual void DownloadSettings(std::int64_t milliseconds) = 0;
    virtual void CreateServices(std::int64_t milliseconds) = 0;
    virtual void InitServices(std::int64_t milliseconds) = 0;
    virtual void InitViews(std::int64_t milliseconds) = 0;
    virtual void TotalAppStartup(std::int64_t milliseconds) = 0;
    /// Sends the summary of the process's time measurements, at once.
    virtual void LoadingSummary() = 0;
};

/// Why the remote configuration was fetched.
CARPOOL_ENUM(ConfigChangeReason, AppLaunch, FbConnect);

/// The remote configuration.
class IKestrelRageAnalytics {
public:
    virtual ~IKestrelRageAnalytics() = default;

    /// A social sign-in sets `FbConnect` for the synchronisation that follows it.
    virtual void SetConfigChangeReason(ConfigChangeReason changeReason) = 0;

    virtual void SendEventOnProcessingKestrel() = 0;
    /// Reports, once the next game state is set, that a feature could not be read.
    virtual void SendEventOnGameStateSet(std::string featureName) = 0;
    /// A live op runs an occurrence that came from this remote feature.
    virtual void SendLiveOpEvent(std::int64_t featureIdentifier,
                                 const std::optional<std::vector<std::int64_t>>& segmentIds) = 0;
};

}  // namespace Vantor
