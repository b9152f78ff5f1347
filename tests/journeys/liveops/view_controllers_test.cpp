#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_common_popups.h"
#include "tests/app/support/absent/empty_live_ops_popups.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

constexpr char kRushIntroKey[] = "happening_intro_last_show";

/// Counts the rush's intros, and stands for each with a popup that opens.
struct CountingPopups final : EmptyLiveOpsPopups {
    explicit CountingPopups(ICarViews& views) : EmptyLiveOpsPopups(views), views_(views) {}

    PopupPtr ShowRewardRushIntro() override {
        ++intros;
        return views_.Popups().Common().ShowSavesLost({});
    }

    ICarViews& views_;
    int intros = 0;
};

/// Asked for the rush's intro, opens none, as a build without that popup.
struct UnopenedIntro final : EmptyLiveOpsPopups {
    using EmptyLiveOpsPopups::EmptyLiveOpsPopups;

    PopupPtr ShowRewardRushIntro() override {
        ++asked;
        return nullptr;
    }

    int asked = 0;
};

/// The event views' controllers over the game's own reward rush, which runs for a player at the end of the map.
class EventViewControllers : public testing::Test, public PlayingGame {
protected:
    /// `prepare` runs before the first frame, as to add doubles.
    explicit EventViewControllers(const Prepare& prepare = {}) : PlayingGame(SavedPlayer(120, {}), prepare) {}

    IRewardRush& Rush() { return Services().LiveOps().RewardRush(); }
    ILiveOpViewController& RushView() { return Views().LiveOps().RewardRush(); }
    std::int64_t Now() { return Platform().Clock().UtcMilliseconds(); }
    void Forget() { ApplicationServices().PlayerPrefs().DeleteKey(kRushIntroKey); }
};

TEST_F(EventViewControllers, TheCountdownTicksTheTimeLeftOfTheRunningOccurrence) {
    const LiveOpEntity<RewardRushModel> week = Rush().Entity();
    ASSERT_FALSE(week.IsEmpty());
    std::vector<std::int64_t> ticks;
    Lifetime listening;
    RushView().OnTimeChanged().Subscribe(listening, [&ticks](std::int64_t left) { ticks.push_back(left); });
    WaitUntil([&] { return ticks.size() >= 2; }, "two ticks", 2000);
    EXPECT_NEAR(static_cast<double>(ticks.back()), static_cast<double>(week.duration.FinishTime() - Now()), 600);
    EXPECT_LT(ticks.back(), ticks.front());

    // Without an occurrence the ticks stop, and nothing is left.
    Rush().Manager().SetEntity({});
    const std::size_t count = ticks.size();
    Step(60);
    EXPECT_EQ(ticks.size(), count);
    EXPECT_EQ(RushView().RemainingTime(), 0);
}

/// With the events' popups in place of `Popups`.
template <class Popups>
class EventViewControllersOver : public EventViewControllers {
protected:
    EventViewControllersOver()
        : EventViewControllers(
              [](PlayingGame& game) { MakeDouble<ILiveOpsPopups, Popups>(game.ViewDoubles(), nullptr); }) {}

    Popups& popups = static_cast<Popups&>(this->Services().Views().Popups().LiveOps());
};
using CountedIntros = EventViewControllersOver<CountingPopups>;
using NoIntroPopup = EventViewControllersOver<UnopenedIntro>;

TEST_F(CountedIntros, AnIntroIsShownOncePerIntervalAndNotForAnOccurrenceAboutToEnd) {
    ILiveOpIntroductor& intro = RushView().Introductor();
    const LiveOpEntity<RewardRushModel> week = Rush().Entity();
    ASSERT_FALSE(week.IsEmpty());

    Forget();
    EXPECT_FALSE(intro.ShowMapIfShould()) << "never introduced: the intro comes first";
    EXPECT_TRUE(intro.ShowIntroIfShould(false));
    EXPECT_EQ(ApplicationServices().PlayerPrefs().GetInt(kRushIntroKey), static_cast<int>(Now() / 1000));
    EXPECT_FALSE(intro.ShowIntroIfShould(false)) << "within the interval";
    EXPECT_TRUE(intro.ShowMapIfShould()) << "a link may open the event directly";
    EXPECT_TRUE(intro.ShowIntroIfShould(true)) << "a tutorial always gets it";
    EXPECT_EQ(popups.intros, 2);

    // An occurrence with less than five minutes left is not introduced.
    struct Case {
        std::int64_t left;
        bool introduced;
    };
    for (const Case c : {Case{5 * 60'000 - 1000, false}, Case{5 * 60'000, true}}) {
        Forget();
        LiveOpEntity<RewardRushModel> ending = week;
        ending.duration = {.startTime = Now() - 1000, .duration = 1000 + c.left};
        Rush().Manager().SetEntity(ending);
        EXPECT_EQ(intro.ShowIntroIfShould(false), c.introduced) << c.left;
    }

    // Without an occurrence there is nothing to introduce, not even for a tutorial.
    Forget();
    Rush().Manager().SetEntity({});
    EXPECT_FALSE(intro.ShowIntroIfShould(true));
    EXPECT_FALSE(intro.ShowMapIfShould());
    EXPECT_FALSE(ApplicationServices().PlayerPrefs().HasKey(kRushIntroKey));
}

TEST_F(NoIntroPopup, AnIntroThatOpensNoPopupLeavesTheEntranceToTheNext) {
    Forget();
    ASSERT_FALSE(Rush().Entity().IsEmpty());
    // The action that comes right after the rush's intro at each visit to the map.
    EntranceRegisterActionService& entrance = Services().EntranceRegisterActionsService();
    int next = 0;
    Lifetime listening;
    entrance.Unregister(EntranceOrder::RewardRushExtendedIntroductor, {});
    entrance.Register(listening, [&] { return ++next > 0; }, EntranceOrder::RewardRushExtendedIntroductor,
                      {EntranceListType::Map});

    EXPECT_TRUE(entrance.TryCallAction());
    EXPECT_EQ(popups.asked, 1) << "the intro was due, and asked for its popup";
    EXPECT_EQ(next, 1);
    EXPECT_FALSE(ApplicationServices().PlayerPrefs().HasKey(kRushIntroKey)) << "nothing was introduced";
}

}  // namespace
}  // namespace Vantor
