/*
 * Decides which configuration of a remote live op the player gets: the one just received or the
 * one saved earlier. `Choose` reads the saved record, compares it with the new configuration, and
 * either returns the stored one or writes the new one over it. The record's state begins as None
 * and becomes InProgress when a running configuration is updated; `CanUpdateConfig` reads it on
 * the next pass.
 */
#include "app/liveops/progress/stickiness_handler.h"

#include <utility>

#include <fmt/format.h>

#include "app/foundation/time_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "shared/log.h"

namespace Vantor {

namespace {

LiveOpValues CreateLiveOpValue(std::string configJSON, const KestrelLiveOpConfig& config) {
    return {.configJSON = std::move(configJSON),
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

std::shared_ptr<KestrelLiveOpConfig> StickinessHandler::Choose(const Kind& kind,
                                                               const std::shared_ptr<KestrelLiveOpConfig>& newConfig) {
    if (!gameState_.HasGameState()) return newConfig;
    const std::string key(kind.key);
    if (newConfig == nullptr) {
        Clear(kind.key);
        return nullptr;
    }
    // An invalid configuration gives the player nothing but leaves the record in place, whereas a
    // null one clears it.
    if (!newConfig->IsValid()) return nullptr;

    bool inProgress = false;
    if (const LiveOpValues* record = gameState_.GameState().GetKestrelRageLiveOpValues(key)) {
        const std::shared_ptr<KestrelLiveOpConfig> stored = GetStoredConfig(kind, *record);
        // `GetStoredConfig` removes a record that fails to parse, so the earlier pointer may no
        // longer be valid.
        record = gameState_.GameState().GetKestrelRageLiveOpValues(key);  // an unreadable one is gone
        if (!CanOverrideConfig(*newConfig, stored.get()) && IsLiveOpOnGoing(stored.get())) {
            if (!CanUpdateConfig(*newConfig, record)) return stored;
            inProgress = true;
        }
    }
    StoreLiveOpValue(kind, *newConfig, inProgress);
    return newConfig;
}

void StickinessHandler::StoreLiveOpValue(const Kind& kind, const KestrelLiveOpConfig& newConfig, bool isInProgress) {
    const std::string key(kind.key);
    // This write sets the state to None, so InProgress has to be set after it.
    gameState_.SetKestrelRageValuesMap(key, CreateLiveOpValue(kind.stringify(newConfig), newConfig));
    if (isInProgress) gameState_.SetKestrelRageValuesMapState(key, std::string(kStateInprogress));
}

void StickinessHandler::Clear(std::string_view key) {
    gameState_.ResetKestrelRageValuesMap(std::string(key));
}

bool StickinessHandler::IsLiveOpOnGoing(const KestrelLiveOpConfig* config) const {
    if (config == nullptr || config->activationDates.empty()) return false;
    const std::int64_t now = time_.Time();
    return config->ActivationStartDate().unixMilliseconds <= now && now <= config->ActivationEndDate().unixMilliseconds;
}

std::shared_ptr<KestrelLiveOpConfig> StickinessHandler::GetStoredConfig(const Kind& kind, const LiveOpValues& record) {
    try {
        return kind.parse(record.configJSON);
    } catch (const JsonError& error) {
        Log::Warning(fmt::format("The stored {} cannot be read and is dropped: {}", kind.key, error.what()));
        gameState_.GameState().kestrelRageValuesMap.Remove(std::string(kind.key));
        return nullptr;
    }
}

bool StickinessHandler::CanUpdateConfig(KestrelLiveOpConfig& newConfig, const LiveOpValues* record) const {
    if (record == nullptr) return true;
    const bool running = record->state == kStateInprogress;
    // A record still at None yields to a running configuration whose minimum the player has
    // reached, even one from another segment. At level 25, a minimum of 20 passes; one of 30 goes
    // on to the checks below, which refuse it.
    if (!running && IsLiveOpOnGoing(&newConfig) && gameState_.GameState().Level() >= newConfig.minimumLevel)
        return true;
    if (IsSegmentChanged(newConfig, *record)) return false;
    if (IsAbTestGroupChanged(newConfig, *record) || !running) return false;
    // Changed before `Choose` stores it, so the record keeps the earlier minimum: with 20 saved
    // and 30 received, both the returned configuration and the new record say 20.
    newConfig.minimumLevel = record->minLevel;
    return true;
}

}  // namespace Vantor
