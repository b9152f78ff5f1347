#include "app/liveops/progress/stickiness_handler.h"

#include <fmt/format.h>

#include "app/foundation/time_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "shared/log.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

template <class Config>
LiveOpValues CreateLiveOpValue(const Config& config) {
    return {.configJSON = JSON::Stringify(config),
            .segmentId = config.GetSegmentId(),
            .gateSegmentId = config.GateSegmentId(),
            .state = std::string(StickinessHandler::kStateNone),
            .minLevel = config.minimumLevel};
}

bool IsSegmentChanged(const KestrelLiveOpConfig& newConfig, const LiveOpValues& record) {
    return record.segmentId != newConfig.GetSegmentId();
}

bool IsAbTestGroupChanged(const KestrelLiveOpConfig& newConfig, const LiveOpValues& record) {
    return record.gateSegmentId != newConfig.GateSegmentId();
}

/// Forced, or of another feature instance than the stored one.
bool CanOverrideConfig(const KestrelLiveOpConfig& newConfig, const KestrelLiveOpConfig* storedConfig) {
    return newConfig.forceOverride ||
           (storedConfig != nullptr && storedConfig->featureInstanceId != newConfig.featureInstanceId);
}

}  // namespace

template <class Config>
std::shared_ptr<Config> StickinessHandler::GetConfig(const std::shared_ptr<Config>& newConfig) {
    if (!gameState_.HasGameState()) return newConfig;
    const std::string key(StickyKey<Config>::kValue);
    if (newConfig == nullptr) {
        ClearStoredLiveOpValue<Config>();
        return nullptr;
    }
    if (!newConfig->IsValid()) return nullptr;

    bool inProgress = false;
    if (const LiveOpValues* record = gameState_.GameState().GetKestrelRageLiveOpValues(key)) {
        const std::shared_ptr<Config> stored = GetStoredConfig<Config>(*record);
        record = gameState_.GameState().GetKestrelRageLiveOpValues(key);  // an unreadable one is gone
        if (!CanOverrideConfig(*newConfig, stored.get()) && IsLiveOpOnGoing(stored.get())) {
            if (!CanUpdateConfig(*newConfig, record)) return stored;
            inProgress = true;
        }
    }
    StoreLiveOpValue(*newConfig, inProgress);
    return newConfig;
}

template <class Config>
void StickinessHandler::StoreLiveOpValue(const Config& newConfig, bool isInProgress) {
    const std::string key(StickyKey<Config>::kValue);
    gameState_.SetKestrelRageValuesMap(key, CreateLiveOpValue(newConfig));
    if (isInProgress) gameState_.SetKestrelRageValuesMapState(key, std::string(kStateInprogress));
}

template <class Config>
void StickinessHandler::ClearStoredLiveOpValue() {
    gameState_.ResetKestrelRageValuesMap(std::string(StickyKey<Config>::kValue));
}

bool StickinessHandler::IsLiveOpOnGoing(const KestrelLiveOpConfig* config) const {
    if (config == nullptr || config->activationDates.empty()) return false;
    const std::int64_t now = time_.Time();
    return config->ActivationStartDate().unixMilliseconds <= now && now <= config->ActivationEndDate().unixMilliseconds;
}

template <class Config>
std::shared_ptr<Config> StickinessHandler::GetStoredConfig(const LiveOpValues& record) {
    try {
        return std::make_shared<Config>(JSON::Parse<Config>(record.configJSON));
    } catch (const JsonError& error) {
        Log::Warning(
            fmt::format("The stored {} cannot be read and is dropped: {}", StickyKey<Config>::kValue, error.what()));
        gameState_.GameState().kestrelRageValuesMap.Remove(std::string(StickyKey<Config>::kValue));
        return nullptr;
    }
}

bool StickinessHandler::CanUpdateConfig(KestrelLiveOpConfig& newConfig, const LiveOpValues* record) const {
    if (record == nullptr) return true;
    const bool running = record->state == kStateInprogress;
    if (!running && IsLiveOpOnGoing(&newConfig) && gameState_.GameState().Level() >= newConfig.minimumLevel)
        return true;
    if (IsSegmentChanged(newConfig, *record)) return false;
    if (IsAbTestGroupChanged(newConfig, *record) || !running) return false;
    newConfig.minimumLevel = record->minLevel;
    return true;
}

template std::shared_ptr<ProgressEventConfig> StickinessHandler::GetConfig(const std::shared_ptr<ProgressEventConfig>&);
template std::shared_ptr<WinStreakEventConfig> StickinessHandler::GetConfig(
    const std::shared_ptr<WinStreakEventConfig>&);

}  // namespace Vantor
