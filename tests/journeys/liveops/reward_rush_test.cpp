#include <gtest/gtest.h>

#include "app/contracts/liveops/i_live_ops_service.h"
#include "app/contracts/liveops/i_live_ops_view_controller.h"
#include "app/contracts/state/i_settings_service.h"
#include "app/contracts/ui/i_car_views.h"
#include "app/views/liveops/map_icons.h"
#include "engine/ui/image.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

TEST(EventTimeLeft, ReadsHoursAndMinutesFromAnHourOnAndNeverGoesBelowZero) {
    const struct {
        std::int64_t milliseconds;
        const char* text;
    } cases[] = {{3'725'000, "1h 02m"}, {3'599'000, "59m 59s"}, {0, "00m 00s"}, {-90'000, "00m 00s"}};
    for (const auto& c : cases) EXPECT_EQ(EventTimeLeft(c.milliseconds), c.text) << c.milliseconds;
}

/// A player at the end of the map, for whom the game's own reward rush runs.
class RewardRushViews : public testing::Test, public PlayingGame {
protected:
    RewardRushViews() : PlayingGame(120) {}

    IRewardRush& Rush() { return Services().LiveOps().RewardRush(); }
    std::string IconPicture() { return At("RewardRushIcon/Icon").Require<Image>()->GetSprite().Name(); }

    /// The same window with the other model of the content.
    LiveOpEntity<RewardRushModel> OtherWeek(const LiveOpEntity<RewardRushModel>& week) {
        for (const auto& model : Services().SettingsService().Content().rewardRush.value())
            if (model->id != week.Model().id) return {model, week.duration};
        throw std::logic_error("The content has one reward rush");
    }
};

TEST_F(RewardRushViews, TheMapIconStandsWhileAnOccurrenceRunsAndDrawsEachOne) {
    const LiveOpEntity<RewardRushModel> week = Rush().Entity();
    ASSERT_FALSE(week.IsEmpty());
    WaitFor("RewardRushIcon");
    EXPECT_EQ(Text("RewardRushIcon/Title"), "Reward Rush");
    EXPECT_EQ(IconPicture(), week.Model().icon);
    const std::int64_t left = Services().Views().LiveOps().RewardRush().RemainingTime();
    PlayingGame::Run(0.6F);
    EXPECT_EQ(Text("RewardRushIcon/Time"), EventTimeLeft(left - 600)) << "within the minute";

    // Another occurrence while the map is shown brings its own picture.
    const LiveOpEntity<RewardRushModel> other = OtherWeek(week);
    ASSERT_NE(other.Model().icon, week.Model().icon);
    Rush().Manager().SetEntity(other);
    EXPECT_EQ(IconPicture(), other.Model().icon);

    Rush().Manager().SetEntity({});
    WaitUntilGone("RewardRushIcon");
    Rush().Manager().SetEntity(week);
    WaitFor("RewardRushIcon");
    EXPECT_EQ(IconPicture(), week.Model().icon);
}

}  // namespace
}  // namespace Vantor
