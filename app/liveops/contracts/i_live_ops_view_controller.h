#pragma once

#include <cstdint>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/liveops/model/league_data.h"
#include "shared/enum_names.h"

namespace Vantor {

/// Why an event's screen was opened.
CARPOOL_ENUM(LiveOpsShowSource, Icon, PlayIntro, CloseIntro, LevelWon, LevelLost, Notification);

class ILiveOpIntroductor {
public:
    virtual ~ILiveOpIntroductor() = default;

    /// True when the event's screen may open at once, without the intro.
    virtual bool ShowMapIfShould() = 0;
    /// True when it showed the intro, which a tutorial always gets.
    virtual bool ShowIntroIfShould(bool isTutorial) = 0;
};

class IStarRaceResultPresenter {
public:
    virtual ~IStarRaceResultPresenter() = default;

    /// False when there is no result to show.
    virtual bool ShowResult(const LeagueSeasonData& seasonData, const LeaguePlayersList& playersList) = 0;
};

/// An event's countdown, in milliseconds.
class IBaseLiveOpViewController {
public:
    virtual ~IBaseLiveOpViewController() = default;

    virtual std::int64_t RemainingTime() const = 0;
    /// About twice a second while the event runs.
    virtual Event<std::int64_t>& OnTimeChanged() = 0;
};

class ILiveOpViewController : public virtual IBaseLiveOpViewController {
public:
    virtual ILiveOpIntroductor& Introductor() = 0;
};

class IStarRaceViewController : public virtual IBaseLiveOpViewController {
public:
    virtual IStarRaceResultPresenter& Presenter() = 0;
    /// The player's stars; until the race is joined, out of those needed to qualify.
    virtual std::string GetScore() const = 0;
};

class ILiveOpsViewController {
public:
    virtual ~ILiveOpsViewController() = default;

    virtual ILiveOpViewController& RewardRush() = 0;
    virtual ILiveOpViewController& RewardRushExtended() = 0;
    virtual ILiveOpViewController& TropicalAdventure() = 0;
    virtual IBaseLiveOpViewController& ProgressEvent() = 0;
    virtual IBaseLiveOpViewController& WinStreakEvent() = 0;
    virtual IStarRaceViewController& StarRace() = 0;
};

}  // namespace Vantor
