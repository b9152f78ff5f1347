/*
 * Reads the text fields of a progress event's steps as task kinds, amounts and rewards, and
 * decides whether the event can be played. Check IsValid before TaskType, which throws on a text
 * that IsValid merely rejects.
 */
#include "app/liveops/model/progress_event_config.h"

#include <stdexcept>

#include <fmt/format.h>

#include "shared/list.h"
#include "shared/log.h"

namespace Vantor {

namespace {

// Both names lead to one kind: "collectCardboards" becomes "collectHats", which matches
// CollectHats because case is ignored.
std::optional<EventTaskType> ParseTaskType(std::string_view name) {
    return ParseEnum<EventTaskType>(ReplaceAll(name, "collectCardboards", "collectHats"), LetterCase::Ignored);
}

}  // namespace

bool ProgressEventEconomy::IsValid() const {
    return ParseTaskType(taskType) && TaskRequirement() > 0;
}

EventTaskType ProgressEventEconomy::TaskType() const {
    if (const auto type = ParseTaskType(taskType)) return *type;
    throw std::runtime_error("Unknown task type: " + taskType);
}

int ProgressEventEconomy::TaskRequirement() const {
    return ParseInt(taskRequirement).value_or(0);
}

std::vector<Reward> ProgressEventEconomy::Rewards() const {
    return rewardQuantities ? MakeRewards(rewardTypes, *rewardQuantities) : std::vector<Reward>{};
}

bool ProgressEventConfig::IsValid() const {
    // The search stops at the first broken step, so one is logged even if several are broken. An
    // empty list fails without a log line, which also means that a valid event has the first step
    // GetSegmentId reads.
    const auto* broken = List::Find(eventItems, [](const ProgressEventEconomy& step) { return !step.IsValid(); });
    if (broken != nullptr) {
        Log::Error(fmt::format("Progress event '{}' has a step that cannot be played: task '{}', requirement '{}'",
                               eventName, broken->taskType, broken->taskRequirement));
    }
    return broken == nullptr && !eventItems.empty();
}

}  // namespace Vantor
