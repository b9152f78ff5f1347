#pragma once

#include <memory>
#include <string_view>

#include "app/liveops/model/live_ops_progress.h"
#include "app/liveops/model/progress_event_config.h"
#include "app/liveops/model/win_streak_event_config.h"

namespace Vantor {

class IGameStateService;
class TimeService;

/// Where the saved state keeps the configuration that a running remote live op sticks to.
template <class Config>
struct StickyKey;
template <>
struct StickyKey<ProgressEventConfig> {
    static constexpr std::string_view kValue = "ProgressEventConfig";
};
template <>
struct StickyKey<WinStreakEventConfig> {
    static constexpr std::string_view kValue = "WinStreakEventConfig";
};

/// Keeps a player on the configuration that their occurrence began with, while the remote service may send another.
/// A forced configuration or another feature instance replaces it at once; one of the same instance is taken over
/// while the player stays in the same segment and gate group, with the minimum level that they started with.
class StickinessHandler {
public:
    static constexpr std::string_view kStateNone = "None";
    static constexpr std::string_view kStateInprogress = "InProgress";

    StickinessHandler(IGameStateService& gameState, TimeService& time) : gameState_(gameState), time_(time) {}

    /// The configuration that the player gets now; null for a null or invalid one. Stores or keeps the record.
    /// May lower or raise `newConfig`'s minimum level to the one stored.
    template <class Config>
    std::shared_ptr<Config> GetConfig(const std::shared_ptr<Config>& newConfig);

    /// The configuration's first window holds the app clock's now, both ends included.
    bool IsLiveOpOnGoing(const KestrelLiveOpConfig* config) const;

    template <class Config>
    void ClearStoredLiveOpValue();

private:
    template <class Config>
    void StoreLiveOpValue(const Config& newConfig, bool isInProgress);
    template <class Config>
    std::shared_ptr<Config> GetStoredConfig(const LiveOpValues& record);
    bool CanUpdateConfig(KestrelLiveOpConfig& newConfig, const LiveOpValues* record) const;

    IGameStateService& gameState_;
    TimeService& time_;
};

}  // namespace Vantor
