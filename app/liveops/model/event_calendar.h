#pragma once

#include <array>
#include <cstdint>

#include "app/common/model/primitives.h"
#include "gameplay/level/car_static_data.h"

namespace Vantor {

/// The live ops that the calendar schedules. Each of their models names its own as `kCalendarFeature`.
enum class CalendarFeature { RewardRush, RewardRushExtended, TropicalAdventure, StarRace, SplashScreen };

inline constexpr std::array kCalendarFeatures = {CalendarFeature::RewardRush, CalendarFeature::RewardRushExtended,
                                                 CalendarFeature::TropicalAdventure, CalendarFeature::StarRace,
                                                 CalendarFeature::SplashScreen};

template <class Model>
concept EventCalendarFeature = requires { Model::kCalendarFeature; };

/// What starts at one moment: for each feature, the id of a model and how long it runs.
struct EventCalendar : CarStaticData {
    /// An entry is empty when both its id and its duration have this value.
    static constexpr int kDefaultFieldValue = -1;

    std::int64_t startDate = 0;
    int rewardRushId = 0;
    std::int64_t rewardRushDuration = 0;
    int extendedRewardRushId = 0;
    std::int64_t extendedRewardRushDuration = 0;
    int tropicalAdventureId = 0;
    std::int64_t tropicalAdventureDuration = 0;
    int starRaceId = 0;
    std::int64_t starRaceDuration = 0;
    int splashScreenId = 0;
    std::int64_t splashScreenDuration = 0;

    int GetEntryId(CalendarFeature feature) const;
    std::int64_t GetEntryDuration(CalendarFeature feature) const;
    bool IsEntryEmpty(CalendarFeature feature) const;
    bool AreAllFieldsEmpty() const;

    void SetEntry(CalendarFeature feature, int modelId, std::int64_t duration);
    void ClearField(CalendarFeature feature);
    void ClearAllFields();

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("startDate", &EventCalendar::startDate);
        member("rewardRushId", &EventCalendar::rewardRushId);
        member("RR_duration", &EventCalendar::rewardRushDuration);
        member("extendedRewardRushId", &EventCalendar::extendedRewardRushId);
        member("ERR_duration", &EventCalendar::extendedRewardRushDuration);
        member("tropicalAdventureId", &EventCalendar::tropicalAdventureId);
        member("TA_duration", &EventCalendar::tropicalAdventureDuration);
        member("star_race_id", &EventCalendar::starRaceId);
        member("SR_duration", &EventCalendar::starRaceDuration);
        member("splashscreens_id", &EventCalendar::splashScreenId);
        member("splashscreens_duration", &EventCalendar::splashScreenDuration);
    }
};

}  // namespace Vantor
