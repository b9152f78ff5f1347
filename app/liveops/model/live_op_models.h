/*
 * Describes the content behind live ops: their names, minimum levels, boards, prizes and looks.
 * The types build on one another by inheritance, with shared parts such as rewards and looks mixed
 * in as second bases. A type that adds fields lists them in a static Members function and calls
 * the lists of its bases first, so a visitor handed to the most derived type reaches the whole
 * row. The kCalendarFeature constants tie concrete types to their calendar entries.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/common/model/content/reward.h"
#include "app/common/model/content/table.h"
#include "app/liveops/model/event_calendar.h"
#include "app/liveops/model/i_live_op_model.h"

namespace Vantor {

/// A live op that the event calendar schedules.
struct LiveOpModel : KestrelStaticData, ILiveOpModel {
    std::string name;
    int minLevel = 0;

    int Id() const override { return id; }
    int MinLevel() const override { return minLevel; }
    std::string Name() const override { return name; }
    void UpdateKestrelLiveOpConfig(std::shared_ptr<KestrelLiveOpConfig> config) override;

    // The visitor sees only the fields named here, so a new field needs its own line. The function
    // hides the one in the base, which is why that one is called by name.
    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("name", &LiveOpModel::name);
        member("minLevel", &LiveOpModel::minLevel);
    }
};

// Both bases have a Members function, so a call through this type would be ambiguous without its
// own, which runs one after the other.
struct RewardedLiveOpModel : LiveOpModel, RewardPack {
    static void Members(auto& member) {
        LiveOpModel::Members(member);
        RewardPack::Members(member);
    }
};

/// A run of levels with a reward after each of its three stages.
struct ThreeStageLiveOpModel : RewardedLiveOpModel {
    std::vector<int> boards;  ///< ids, in the order of play
    // The second and third stages have lists of their own here, while a RewardPack already comes
    // with the base. Types and quantities are kept apart, so change both lists of a stage
    // together.
    std::vector<std::string> reward2Types;
    std::vector<int> reward2Quantities;
    std::vector<std::string> reward3Types;
    std::vector<int> reward3Quantities;

    std::vector<Reward> StageRewards(int stage) const override;

    static void Members(auto& member) {
        RewardedLiveOpModel::Members(member);
        member("boards", &ThreeStageLiveOpModel::boards);
        member("reward2Types", &ThreeStageLiveOpModel::reward2Types);
        member("reward2Quantities", &ThreeStageLiveOpModel::reward2Quantities);
        member("reward3Types", &ThreeStageLiveOpModel::reward3Types);
        member("reward3Quantities", &ThreeStageLiveOpModel::reward3Quantities);
    }
};

/// The art and words of a reward rush.
struct RewardRushLook {
    std::string description;
    std::string prefab;
    std::string icon;
    std::vector<std::string> background;
    std::string gameBackground;

    /// Empty when there is no such background.
    std::string GetBackground(int index) const;
    std::string Background() const { return GetBackground(0); }

    static void Members(auto& member) {
        member("description", &RewardRushLook::description);
        member("prefab", &RewardRushLook::prefab);
        member("icon", &RewardRushLook::icon);
        member("background", &RewardRushLook::background);
        member("gameBackground", &RewardRushLook::gameBackground);
    }
};

struct RewardRushModel : RewardedLiveOpModel, RewardRushLook {
    // Belongs to the type and not to an object, so template code can pick the calendar feature
    // from the model type alone.
    static constexpr auto kCalendarFeature = CalendarFeature::RewardRush;

    std::vector<int> boards;  ///< ids, in the order of play

    static void Members(auto& member) {
        RewardedLiveOpModel::Members(member);
        RewardRushLook::Members(member);
        member("boards", &RewardRushModel::boards);
    }
};

// Shares the look and the rewarded base with RewardRushModel but is not derived from it, so code
// that takes a RewardRushModel does not accept this one. The boards come from
// ThreeStageLiveOpModel.
struct RewardRushExtendedModel : ThreeStageLiveOpModel, RewardRushLook {
    static constexpr auto kCalendarFeature = CalendarFeature::RewardRushExtended;

    static void Members(auto& member) {
        ThreeStageLiveOpModel::Members(member);
        RewardRushLook::Members(member);
    }
};

// Adds no field, so the inherited Members serves as it stands. A field added here would need a
// Members of its own that calls the base's first.
struct TropicalAdventureModel : ThreeStageLiveOpModel {
    static constexpr auto kCalendarFeature = CalendarFeature::TropicalAdventure;
};

/// The prize of one rank in a contest.
struct ContestRewards : CarStaticData, RewardPack {
    std::string icon;

    static void Members(auto& member) {
        CarStaticData::Members(member);
        RewardPack::Members(member);
        member("icon", &ContestRewards::icon);
    }
};

struct TimedContestEvent : RewardedLiveOpModel {
    std::vector<int> contestRewards;  ///< ids of `ContestRewards` rows

    /// The rows of `table` behind `contestRewards`, with null for an id that it lacks.
    std::vector<std::shared_ptr<ContestRewards>> Children(const Table<ContestRewards>& table) const;

    static void Members(auto& member) {
        RewardedLiveOpModel::Members(member);
        member("contestRewards", &TimedContestEvent::contestRewards);
    }
};

struct StarRaceModel : TimedContestEvent {
    static constexpr auto kCalendarFeature = CalendarFeature::StarRace;

    int starsToQualify = 0;
    bool isActive = false;
    // Copies of the model share these rows through the pointers. Children looks only in a table,
    // so prizes that came along must pass through SetContestRewards before they can be found by
    // id.
    std::vector<std::shared_ptr<ContestRewards>> contestRewardsList;  ///< a remote race brings its prizes along
    std::string leagueId;

    /// Appends the prizes that came along to the settings' table of them, under new ids.
    void SetContestRewards(Table<ContestRewards>& table);

    static void Members(auto& member) {
        TimedContestEvent::Members(member);
        member("starsToQualify", &StarRaceModel::starsToQualify);
        member("isActive", &StarRaceModel::isActive);
        member("contestRewardsList", &StarRaceModel::contestRewardsList);
        member("LeagueId", &StarRaceModel::leagueId);
    }
};

// Takes part in the calendar without being a LiveOpModel, so it has no minLevel and cannot be
// handled as an ILiveOpModel.
struct SplashScreenModel : KestrelStaticData {
    static constexpr auto kCalendarFeature = CalendarFeature::SplashScreen;

    std::string prefab;

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("prefab", &SplashScreenModel::prefab);
    }
};

/// The one reward rush that teaches the event.
struct RewardRushTutorialConfig : KestrelBaseConfig, RewardPack {
    // This type is no LiveOpModel either, so it declares boards, name, id and level itself, and
    // the level goes by the key minimumLevel instead of minLevel.
    std::vector<int> boards;
    std::string name;
    int id = 0;
    int segmentId = 0;
    int minimumLevel = 0;
    // Fractions count: 1.5 is ninety minutes.
    float duration = 0;  ///< in hours
    bool isActive = false;

    static void Members(auto& member) {
        KestrelBaseConfig::Members(member);
        RewardPack::Members(member);
        member("boards", &RewardRushTutorialConfig::boards);
        member("name", &RewardRushTutorialConfig::name);
        member("id", &RewardRushTutorialConfig::id);
        member("segmentId", &RewardRushTutorialConfig::segmentId);
        member("minimumLevel", &RewardRushTutorialConfig::minimumLevel);
        member("duration", &RewardRushTutorialConfig::duration);
        member("isActive", &RewardRushTutorialConfig::isActive);
    }
};

}  // namespace Vantor
