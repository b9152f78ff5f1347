#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/liveops/model/live_ops_progress.h"
#include "app/liveops/model/progress_event_config.h"
#include "app/liveops/model/win_streak_event_config.h"
#include "shared/storage/json.h"

namespace Vantor {

class IGameStateService;
class TimeService;

/// Where the saved state keeps the configuration that a running remote live op sticks to. A new remote event adds its
/// own; without it, `GetConfig` does not compile.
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
    std::shared_ptr<Config> GetConfig(const std::shared_ptr<Config>& newConfig) {
        return std::static_pointer_cast<Config>(Choose(KindOf<Config>(), newConfig));
    }

    /// The configuration's first window holds the app clock's now, both ends included.
    bool IsLiveOpOnGoing(const KestrelLiveOpConfig* config) const;

    template <class Config>
    void ClearStoredLiveOpValue() {
        Clear(StickyKey<Config>::kValue);
    }

private:
    /// One kind of configuration: where the saved state keeps it, and how it is read and written there.
    struct Kind {
        std::string_view key;
        std::shared_ptr<KestrelLiveOpConfig> (*parse)(std::string_view json);
        std::string (*stringify)(const KestrelLiveOpConfig& config);
    };
    template <class Config>
    static Kind KindOf() {
        return {
            .key = StickyKey<Config>::kValue,
            .parse = [](std::string_view json) -> std::shared_ptr<KestrelLiveOpConfig> {
                return std::make_shared<Config>(JSON::Parse<Config>(json));
            },
            .stringify =
                [](const KestrelLiveOpConfig& config) { return JSON::Stringify(static_cast<const Config&>(config)); }};
    }

    std::shared_ptr<KestrelLiveOpConfig> Choose(const Kind& kind,
                                                const std::shared_ptr<KestrelLiveOpConfig>& newConfig);
    void StoreLiveOpValue(const Kind& kind, const KestrelLiveOpConfig& newConfig, bool isInProgress);
    std::shared_ptr<KestrelLiveOpConfig> GetStoredConfig(const Kind& kind, const LiveOpValues& record);
    void Clear(std::string_view key);
    bool CanUpdateConfig(KestrelLiveOpConfig& newConfig, const LiveOpValues* record) const;

    IGameStateService& gameState_;
    TimeService& time_;
};

}  // namespace Vantor
