#pragma once

#include <string>
#include <vector>

#include "app/liveops/model/progress_event_config.h"
#include "app/liveops/model/win_streak_event_config.h"
#include "shared/date_time.h"

namespace Calendar {

using namespace Vantor;

/// The task of one progress-event step, before its window and rewards are known.
struct TaskRule {
    std::string taskType;
    std::string taskRequirement;

    static void Members(auto& member) {
        member("taskType", &TaskRule::taskType);
        member("taskRequirement", &TaskRule::taskRequirement);
    }
};

/// The rewards of a step, by its place in the event.
struct StepRewardsRule {
    std::vector<std::string> rewardTypes;
    std::vector<int> rewardQuantities;

    static void Members(auto& member) {
        member("rewardTypes", &StepRewardsRule::rewardTypes);
        member("rewardQuantities", &StepRewardsRule::rewardQuantities);
    }
};

/// A remote live op that runs one configuration per window. `config` is everything but the window and the instance
/// ids; being incomplete, it is read on its own (`ReadRule`).
template <class Config>
struct RemoteEventRule {
    int weeks = 0;    ///< the length of a window
    int firstId = 0;  ///< of the head; each later window takes the next
    Config config;

    static void Members(auto& member) {
        member("weeks", &RemoteEventRule::weeks, kRequired);
        member("firstId", &RemoteEventRule::firstId, kRequired);
    }
};

/// The progress event rotates its tasks: step s of window n asks for task (n * steps + s) of the rotation.
struct ProgressEventRule : RemoteEventRule<ProgressEventConfig> {
    std::vector<TaskRule> tasks;
    std::vector<StepRewardsRule> steps;

    static void Members(auto& member) {
        RemoteEventRule::Members(member);
        member("tasks", &ProgressEventRule::tasks, kRequired);
        member("steps", &ProgressEventRule::steps, kRequired);
    }
};

/// A copy of the content for tests and for looking at the events: every event opens at this level, the tutorial
/// event is off and the grand prix is on.
struct DemoRule {
    int minimumLevel = 1;

    static void Members(auto& member) { member("minimumLevel", &DemoRule::minimumLevel, kRequired); }
};

/// When every event runs. Weekly windows from `weeksFrom` (a Monday at midnight UTC) until `weeksUntil`; a head
/// window from `headFrom` and a tail window until `tailUntil` cover the years around them, so that each event is live
/// at any moment. The board events share the weekly rows, and alternate the models of their lists.
struct CalendarRule {
    DateTime headFrom;
    DateTime weeksFrom;
    DateTime weeksUntil;
    DateTime tailUntil;
    std::vector<int> rewardRush;
    std::vector<int> extendedRewardRush;
    std::vector<int> tropicalAdventure;
    int starRace = 0;  ///< one row for all time: the league cuts it into seasons
    ProgressEventRule progressEvent;
    RemoteEventRule<WinStreakEventConfig> winStreakEvent;
    DemoRule demo;

    static void Members(auto& member) {
        member("headFrom", &CalendarRule::headFrom, kRequired);
        member("weeksFrom", &CalendarRule::weeksFrom, kRequired);
        member("weeksUntil", &CalendarRule::weeksUntil, kRequired);
        member("tailUntil", &CalendarRule::tailUntil, kRequired);
        member("rewardRush", &CalendarRule::rewardRush, kRequired);
        member("extendedRewardRush", &CalendarRule::extendedRewardRush, kRequired);
        member("tropicalAdventure", &CalendarRule::tropicalAdventure, kRequired);
        member("starRace", &CalendarRule::starRace, kRequired);
        member("progressEvent", &CalendarRule::progressEvent, kRequired);
        member("winStreakEvent", &CalendarRule::winStreakEvent, kRequired);
        member("demo", &CalendarRule::demo, kRequired);
    }
};

/// Throws for a rule that cannot be read.
CalendarRule ReadRule(const JsonReader& json);

}  // namespace Calendar
