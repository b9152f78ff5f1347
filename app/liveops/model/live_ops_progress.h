/*
 * Keeps how far the player has come in a live op. Each progress starts from a ProgressKey, the
 * pair of id and start time, so the same live op scheduled again counts as another occurrence and
 * calls for a Reset. LiveOpsProgress adds a counter and a virtual interface, StatefulProgress an
 * enum state, and LevelRunProgress the rule that a run begins in Default and ends in Completed.
 * The star race stands apart: it takes the key alone and is handled by its own type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"
#include "shared/storage/record.h"

namespace Vantor {

/// Names one occurrence of a live op.
struct ProgressKey {
    int id = 0;
    std::int64_t startTime = 0;

    static void Members(auto& member) {
        member("Id", &ProgressKey::id);
        member("StartTime", &ProgressKey::startTime);
    }
};

struct LiveOpsProgress : ProgressKey {
    // For a progress event, EventTask adds each counted win's yield here and compares the sum with
    // the step's requirement.
    int current = 0;

    // ProgressKey has no virtual destructor, so own and delete a progress through LiveOpsProgress
    // or a type below it.
    virtual ~LiveOpsProgress() = default;

    /// Begins another occurrence.
    virtual void Reset(int newId, std::int64_t newStartTime);
    virtual bool IsCompleted() const = 0;
    virtual std::string ToString() const;

    static void Members(auto& member) {
        ProgressKey::Members(member);
        member("Current", &LiveOpsProgress::current);
    }
};

template <class State>
struct StatefulProgress : LiveOpsProgress {
    // Starts at the enumerator worth zero, whatever its name, while LevelRunProgress::Reset sets
    // Default by name.
    State state{};

    // With id 7, start 100, count 2 and state Won this gives "Id: 7, StartTime: 100, Current: 2,
    // State: Won".
    std::string ToString() const override { return LiveOpsProgress::ToString() + ", State: " + EnumName(state); }

    static void Members(auto& member) {
        LiveOpsProgress::Members(member);
        member("State", &StatefulProgress::state);
    }
};

/// The progress through a fixed run of levels.
template <class State>
struct LevelRunProgress : StatefulProgress<State> {
    // State must have the enumerators Default and Completed. WinStreakEventState has neither, so
    // that progress derives from StatefulProgress and brings its own IsCompleted.
    void Reset(int newId, std::int64_t newStartTime) override {
        LiveOpsProgress::Reset(newId, newStartTime);
        // The base depends on the template parameter, so the compiler finds state only through
        // this.
        this->state = State::Default;
    }

    bool IsCompleted() const override { return this->state == State::Completed; }
};

CARPOOL_ENUM(RewardRushState, Default, Won, Lost, Completed);
CARPOOL_ENUM(RewardRushExtendedState, Default, Won, Lost, Completed);
CARPOOL_ENUM(TropicalAdventureState, Default, Won, Completed);

struct RewardRushProgress : LevelRunProgress<RewardRushState> {};
struct RewardRushExtendedProgress : LevelRunProgress<RewardRushExtendedState> {};
struct TropicalAdventureProgress : LevelRunProgress<TropicalAdventureState> {};

// TaskCompleted closes one step and Completed the whole event. EventTask counts no game in either,
// while IsCompleted is true for Completed alone.
CARPOOL_ENUM(ProgressEventState, None, Default, InProgress, TaskCompleted, Completed);

struct ProgressEventProgress : LevelRunProgress<ProgressEventState> {
    int step = 0;
    bool alreadyShownOnStartup = false;

    void Reset(int newId, std::int64_t newStartTime) override;
    std::string ToString() const override;

    static void Members(auto& member) {
        // LevelRunProgress lists no members itself, so this reaches the list of StatefulProgress
        // with the key, the counter and the state.
        LevelRunProgress::Members(member);
        member("Step", &ProgressEventProgress::step);
        member("AlreadyShownOnStartup", &ProgressEventProgress::alreadyShownOnStartup);
    }
};

CARPOOL_ENUM(WinStreakEventState, NotStarted, Started);

struct WinStreakEventProgress : StatefulProgress<WinStreakEventState> {
    int currentStreak = 0;
    int currentTier = 0;
    int maxStreak = 0;
    bool hasSeenHowToPlayPopup = false;
    bool hasStartedTheGame = false;
    bool hasSeenPauseTutorPopup = false;
    bool hasSeenPauseWonAlreadyPopup = false;
    bool hasSeenStartIndicationTooltip = false;

    bool IsCompleted() const override { return state == WinStreakEventState::NotStarted; }
    std::string ToString() const override;

    static void Members(auto& member) {
        StatefulProgress::Members(member);
        member("CurrentStreak", &WinStreakEventProgress::currentStreak);
        member("CurrentTier", &WinStreakEventProgress::currentTier);
        member("MaxStreak", &WinStreakEventProgress::maxStreak);
        member("HasSeenHowToPlayPopup", &WinStreakEventProgress::hasSeenHowToPlayPopup);
        member("HasStartedTheGame", &WinStreakEventProgress::hasStartedTheGame);
        member("HasSeenPauseTutorPopup", &WinStreakEventProgress::hasSeenPauseTutorPopup);
        member("HasSeenPauseWonAlreadyPopup", &WinStreakEventProgress::hasSeenPauseWonAlreadyPopup);
        member("HasSeenStartIndicationTooltip", &WinStreakEventProgress::hasSeenStartIndicationTooltip);
    }
};

/// One line of a star race's ranking.
struct ContestModel {
    std::string playerId;
    int score = 0;
    std::int64_t timestamp = 0;
    std::string name;

    static void Members(auto& member) {
        member("player_id", &ContestModel::playerId);
        member("score", &ContestModel::score);
        member("timestamp", &ContestModel::timestamp);
        member("name", &ContestModel::name);
    }
};

CARPOOL_ENUM(TimedContestState, Qualification, Qualified, Compete, Completed);

// Not a LiveOpsProgress: Reset here is no override, and code that works through LiveOpsProgress
// cannot hold this type.
struct StarRaceProgress : ProgressKey {
    int score = 0;
    int currentPlayerPosition = 0;  ///< -1 when unknown
    std::int64_t timestamp = 0;
    TimedContestState state = TimedContestState::Qualification;
    std::optional<std::string> groupName;
    std::optional<std::string> currentPlayerId;
    // No value and an empty ranking are different states, so check for a value before reading the
    // list.
    std::optional<std::vector<ContestModel>> contestModels;
    bool isScoreSynced = false;

    void Reset(int newId, std::int64_t newStartTime);

    static void Members(auto& member) {
        ProgressKey::Members(member);
        member("score", &StarRaceProgress::score);
        member("currentPlayerPosition", &StarRaceProgress::currentPlayerPosition);
        member("timestamp", &StarRaceProgress::timestamp);
        member("state", &StarRaceProgress::state);
        member("groupName", &StarRaceProgress::groupName);
        member("currentPlayerId", &StarRaceProgress::currentPlayerId);
        member("contestModels", &StarRaceProgress::contestModels);
        member("isScoreSynced", &StarRaceProgress::isScoreSynced);
    }
};

/// The remote configuration that a running live op sticks to.
struct LiveOpValues {
    std::string configJSON;
    int segmentId = 0;
    int gateSegmentId = 0;
    std::string state;
    int minLevel = 0;

    static void Members(auto& member) {
        member("ConfigJSON", &LiveOpValues::configJSON);
        member("SegmentId", &LiveOpValues::segmentId);
        member("GateSegmentId", &LiveOpValues::gateSegmentId);
        member("State", &LiveOpValues::state);
        member("MinLevel", &LiveOpValues::minLevel);
    }
};

}  // namespace Vantor
