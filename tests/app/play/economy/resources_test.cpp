/*
 * Checks lives, fuel and coins: how they are spent, bought, given as rewards and refilled by the
 * clock. Tests set the stats or move the time, let timers notice through Wait, and then compare
 * the state and the recorded events. The figures come from the fixture: at most 5 lives with one
 * back every 1,800,000 ms, and at most 3 fuels with one back every 600,000 ms. Events are recorded
 * before the action that should raise them, since Record hears nothing from earlier.
 */
#include <limits>

#include "app/play/contracts/i_item_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/play/economy/resource_controllers.h"
#include "tests/app/play/economy_fixture.h"
#include "tests/app/support/absent/absent_services.h"
#include "tests/app/support/absent/empty_social.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Stands in for the analytics service and keeps the source and amount of each event. An event
// without a value makes value() throw, so it cannot pass unnoticed.
struct SpendingLog : EmptyFacebookService {
    void LogAppEvent(std::string_view, std::optional<float> value, const AppEventParameters& parameters) override {
        entries.emplace_back(parameters.At("source"), value.value());
    }

    std::vector<std::pair<std::string, float>> entries;
};

using Resources = EconomyFixture;

TEST_F(Resources, LivesComeBackByWholeDurationsUpToTheMaximum) {
    Start();
    // `advance` is how far the refill time moves, in whole durations. After 4,000,000 ms two lives
    // are due and the time moves 3,600,000, which leaves 400,000 towards the next. It moves on
    // even when lives are full: 9,100,000 ms is five durations, though only one life fits. A time
    // in the future changes nothing.
    const struct {
        int lifes;
        std::int64_t ago;
        int expectedLifes;
        std::int64_t advance;
    } cases[] = {
        {3, 1'000'000, 3, 0},         {0, 4'000'000, 2, 3'600'000}, {3, 4'000'000, 5, 3'600'000},
        {4, 9'100'000, 5, 9'000'000}, {7, 4'000'000, 7, 3'600'000}, {2, -4'000'000, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lifes << " lives, " << c.ago << " ms ago");
        // The exact start is kept because the clock runs on during Wait, and the checks need a
        // fixed point.
        const std::int64_t last = State().stats.lastRefillTime = Now() - c.ago;
        State().stats.lifes = c.lifes;
        Wait(0);
        EXPECT_EQ(services.LifeService().Lifes(), c.expectedLifes);
        EXPECT_EQ(State().stats.lastRefillTime, last + c.advance);
        // Time() is what remains of the current duration, in milliseconds, counted from the moved
        // refill time.
        EXPECT_EQ(services.LifeService().RefillManager().Time(), last + c.advance + 1'800'000 - Now());
    }
}

TEST_F(Resources, ExtremeRefillDurationsDoNoHarm) {
    Start([](Settings& settings) {
        // With 1 ms for each life, the 1.1 seconds of Wait alone make over a thousand due, and the
        // result must still stop at 5. A duration of zero cannot be divided by, and gives no fuel.
        settings.parameters->front()->refillDuration = 1;
        settings.parameters->front()->fuelRefillDuration = 0;
    });
    State().stats = {};
    Wait(0);
    EXPECT_EQ(State().stats.lifes, 5);
    EXPECT_EQ(State().stats.fuels, 0);
}

TEST_F(Resources, TheCountdownIsSilentUntilThereIsAPlayerAndThenTicksEachSecond) {
    // The services are added by hand instead of through Start, so that content can be there while
    // no player is loaded yet.
    AddStateServices(services);
    AddAbsentServices(services);
    AddEconomyServices(services);
    const auto& ticks = Record(services.LifeService().RefillManager().OnTimeChanged());
    const auto& lifes = Record(services.LifeService().OnLifesChanged());
    InstallBuiltInContent(services, UseSmallContent);
    app.driver.Run(2);
    EXPECT_THAT(ticks, testing::IsEmpty());

    services.GameStateService().Load();
    app.driver.Run(2.5f);
    // Two and a half seconds hold two whole ones, so three ticks are one more than the seconds
    // that passed.
    EXPECT_EQ(ticks.size(), 3u);
    EXPECT_THAT(lifes, ElementsAre(5));
}

TEST_F(Resources, ALevelCostsALifeUnlessItIsWon) {
    Start();
    LifeResourceController life{Late<ILifeService>(services)};
    Wait(600);
    // The first life taken from a full stock starts the refill clock. Using and restoring another
    // ten minutes later must not restart it.
    const std::int64_t firstUse = Now();
    life.Use();
    Wait(600);
    life.Use();
    life.Restore();
    EXPECT_EQ(State().stats.lifes, 4);
    EXPECT_EQ(State().stats.lastRefillTime, firstUse);

    // Six uses on four lives: the count stops at 0 and does not go negative.
    for (int i = 0; i < 6; ++i) life.Use();
    EXPECT_EQ(State().stats.lifes, 0);
    EXPECT_FALSE(life.HasEnough());
}

TEST_F(Resources, FuelIsSpentWinOrLoseAndComesBackOnItsOwnClock) {
    Start();
    FuelResourceController fuel{Late<IFuelService>(services)};
    const auto& fuels = Record(services.Fuel().OnFuelsChanged());
    for (int i = 0; i < 4; ++i) fuel.Use();
    fuel.Restore();
    EXPECT_FALSE(fuel.HasEnough());
    Wait(600);
    // The fourth use finds the tank empty but is still announced, as the second 0. Restore raises
    // no event, and 600 seconds bring exactly one fuel back.
    EXPECT_THAT(fuels, ElementsAre(2, 1, 0, 0, 1));
}

TEST_F(Resources, AddingLivesStopsAtTheMaximumButTakesNoneAway) {
    Start();
    // Adding to 7 leaves it at 7, but taking 1 from 7 gives 5 and not 6, because the maximum
    // applies again. Taking 4 from 2 stops at 0.
    const struct {
        int lifes, count, expected;
    } cases[] = {{2, 1, 3}, {2, 10, 5}, {7, 1, 7}, {2, -4, 0}, {7, -1, 5}};
    for (const auto& c : cases) {
        State().stats.lifes = c.lifes;
        services.LifeService().AddLifes(c.count);
        EXPECT_EQ(State().stats.lifes, c.expected) << c.lifes << " + " << c.count;
    }
}

TEST_F(Resources, CoinsAndBoostersGivenMoreThanTheyCanHoldStayFull) {
    // A reward's amount comes from content or the league server, which may send the largest number there is.
    Start();
    constexpr int kMost = std::numeric_limits<int>::max();
    // A plain sum of 5 and kMost would overflow, which is undefined for a signed int. The sum must
    // stop at kMost, and kMost - 1 plus 1 must still reach it.
    const struct {
        int before, amount, expected;
    } cases[] = {{5, 10, 15}, {5, kMost, kMost}, {kMost, 1, kMost}, {kMost - 1, 1, kMost}, {5, -1, 4}};
    for (const auto& c : cases) {
        State().stats.coins = c.before;
        services.Coins().Add(c.amount);
        EXPECT_EQ(State().stats.coins, c.expected) << c.before << " + " << c.amount;
        State().boosts.SetBoostCount(BoostType::POLICE, c.before);
        services.BoostService().Add(BoostType::POLICE, c.amount);
        EXPECT_EQ(State().boosts.GetBoostCount(BoostType::POLICE), c.expected) << c.before << " + " << c.amount;
    }
}

TEST_F(Resources, RefillsAreSoldOnlyToAPlayerWhoCanPay) {
    // Created before Start, so that the log is in place when the economy is set up.
    const auto& spending = services.Create<ICarFacebookService, SpendingLog>();
    Start();
    const auto& spent = Record(services.Coins().OnCoinsSpent());
    // Exactly one refill of each kind, 60 and 70. In the second round nothing is left, so the life
    // used then stays used and ends at 4. Fuel was full at 3 and the one refill added 2, which
    // gives 5.
    State().stats.coins = 130;
    for (int i = 0; i < 2; ++i) {
        services.LifeService().UseLife();
        services.LifeService().RefillLifes();
        services.Fuel().Refill();
    }
    EXPECT_THAT(spent, ElementsAre(60, 70));
    EXPECT_THAT(spending.entries, ElementsAre(Pair("refill", 60), Pair("refillFuel", 70)));

    const auto& balances = Record(services.Coins().OnCoinsChanged());
    Reload();
    EXPECT_THAT(balances, ElementsAre(0));
    EXPECT_EQ(State().stats.lifes, 4);
    EXPECT_EQ(State().stats.fuels, 5);
}

TEST_F(Resources, UnlimitedLivesAddUpSurviveAReloadAndRunOut) {
    Start();
    constexpr ItemType kBuff = ItemType::BuffLivesNoLimit;
    std::vector<int> counts;
    std::vector<std::int64_t> ends;
    services.ItemService().SubscribeToSetCount(services.Life(), kBuff, [&](int count) { counts.push_back(count); });
    services.ItemService().SubscribeToSetTime(services.Life(), kBuff, [&](std::int64_t end) { ends.push_back(end); });

    const std::int64_t start = Now();
    services.RewardService().AddItem(RewardType::LIVES_NOLIMIT, 600'000);
    Wait(300);
    services.RewardService().AddItem(RewardType::LIVES_NOLIMIT, 600'000);
    // The second reward extends the end of the first and does not count from the moment it is
    // given.
    EXPECT_THAT(ends, ElementsAre(start + 600'000, start + 1'200'000));

    Reload();
    Wait(800);
    ILifeService& lives = services.LifeService();
    State().stats.lifes = 0;
    // The refill clock starts now, so no ordinary life can come back and hide what the buff does.
    State().stats.lastRefillTime = Now();
    EXPECT_TRUE(lives.HasLife());
    State().stats.lifes = 2;
    // Taken under the buff, this life costs nothing and the count stays at 2.
    lives.UseLife();

    // About 1,203 seconds have now passed of the 1,200 bought. The second wait shows that the end
    // is announced once and not repeated.
    Wait(100);
    Wait(10);
    EXPECT_THAT(counts, ElementsAre(1, 1, 0));
    lives.GainLife();
    EXPECT_EQ(lives.Lifes(), 2) << "the level began free, so its win gives nothing back";
    lives.UseLife();
    EXPECT_EQ(lives.Lifes(), 1);
}

}  // namespace
}  // namespace Vantor
