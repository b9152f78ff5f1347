/*
 * The tests follow the daily spin from the choice of a reward up to the wheel that opens by
 * itself. RewardPicker is tested alone, with rows and a map of counts that the test holds. The
 * Spin fixture launches a device with the given rows, brings the player to a level, creates the
 * service and unlocks the spin. A spin then takes a fixed course: the wheel type is set, OnShow
 * prepares the wheel, and Spin picks the reward.
 */
#include <gmock/gmock.h>

#include "app/foundation/entrance_register_action_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/shop/creation.h"
#include "app/shop/spin_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "engine/platform/i_platform.h"
#include "fmt/format.h"
#include "tests/app/shop/shop_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// The content holds the type as text, so the enum is turned into its name. Rows that leave
// rewardId at 0 share one id, which matters as soon as a picker counts them.
SpinReward Row(int position, RewardType type, int quantity, int weight = 1, int rewardId = 0, int importance = 0,
               DailySpinWheelType wheel = DailySpinWheelType::FREE) {
    SpinReward row;
    row.position = position;
    row.type = EnumName(type);
    row.quantity = quantity;
    row.weight = weight;
    row.rewardId = rewardId;
    row.importance = importance;
    row.wheelType = wheel;
    return row;
}

// Every entry ends with a space, the last one too, so the expected texts in the tests end with one
// as well.
std::string Describe(const std::vector<SpinReward>& wheel) {
    std::string text;
    for (const SpinReward& reward : wheel)
        text += fmt::format("{}:{}x{} ", reward.position, reward.type, reward.quantity);
    return text;
}

// Launch may be called several times in a test. It replaces the device and the service each time,
// but opened_ runs on, so a test that compares it after several launches has to set it back to
// zero.
class Spin : public ShopTest {
protected:
    /// A player at `level` with the spin unlocked, on a wheel of these rows, after the first spin unless said.
    void Launch(std::vector<SpinReward> rows, int level = 20, bool firstSpinMade = true,
                const std::function<void(Parameters&)>& parameters = {}) {
        device_.reset();  // the next launch on the same device
        device_ = ShopTest::Launch([&](Settings& settings) {
            // The built-in rows are replaced, not extended, so the wheel holds nothing but what
            // the test passed in.
            settings.dailySpin = Rows<SpinReward>();
            for (const SpinReward& row : rows) settings.dailySpin->push_back(std::make_shared<SpinReward>(row));
            Parameters& values = *EnsureRows(settings.parameters).front();
            values.trulyFreeSpin = true;
            values.trulyFreeSpinCap = 86'400'000;
            values.dailySpinAutoOpen = 14;
            values.dailySpinDailyCap = 2;
            values.spinCost = 50;
            // Called after the defaults, so a test's own values win over them.
            if (parameters) parameters(values);
        });
        ICarServices& services = device_->services;
        // This and the level are set before the service is created, so it finds the player as the
        // test describes him.
        services.PlayerPrefs().SaveBool("ftue_first_spin_reward", firstSpinMade);
        while (device_->State().Level() < level) device_->State().playerProgress.UnlockNextLevel();
        spin_ = &CreateSpinService(services);
        spin_->OnShowSpin().Subscribe(life_, [this] { ++opened_; });
        services.UnlockService().Spin().Unlock(UnlockState::Full);
    }

    SpinService& Service() { return *spin_; }
    std::int64_t Now() { return device_->services.TimeService().Time(); }

    std::unique_ptr<ShopDevice> device_;
    SpinService* spin_ = nullptr;
    int opened_ = 0;
    // Declared last and so destroyed first: the subscription ends before the device goes.
    Lifetime life_;
};

// Each row may come up as often as its weight before the counts start over; the draw never reaches the last of the
// total, so while the first row has any left it is the one.
TEST(RewardPicker, DrawsWithoutReplacementAndStartsOverWhenAllAreUsedUp) {
    TestProcess app;
    const RewardPicker picker(app.driver.Platform().Random());
    // The weights are 3 and 1, and the reward ids 1 and 2 are the keys under which the picks are
    // counted.
    const std::vector<SpinReward> rows = {Row(0, RewardType::COIN, 10, 3, 1), Row(1, RewardType::LIFE, 1, 1, 2)};
    OrderedMap<int, int> counts;
    std::vector<int> drawn;
    drawn.reserve(4);
    // What the two rows have left goes from 3 and 1 to 2 and 1, 1 and 1, and then 0 and 1, so the
    // fourth draw can only be the second row.
    for (int i = 0; i < 4; ++i) drawn.push_back(picker.Pick(rows, counts));
    EXPECT_THAT(drawn, ElementsAre(0, 0, 0, 1));
    EXPECT_EQ(counts.At(1), 3);
    EXPECT_EQ(counts.At(2), 1);

    // Both are used up: the counts are cleared, and the draw counts once more.
    const int next = picker.Pick(rows, counts);
    // Which row comes up is left open here. The other one, at index 1 - next, has no entry in the
    // cleared map, hence the fallback of 0.
    EXPECT_EQ(counts.ValueOr(rows[next].rewardId, 0), 1);
    EXPECT_EQ(counts.ValueOr(rows[1 - next].rewardId, 0), 0);
}

TEST(RewardPicker, RowsOfOneRewardShareTheirCount) {
    TestProcess app;
    const RewardPicker picker(app.driver.Platform().Random());
    const std::vector<SpinReward> rows = {Row(0, RewardType::COIN, 10, 2, 7), Row(1, RewardType::COIN, 20, 2, 7),
                                          Row(2, RewardType::LIFE, 1, 1, 8)};
    OrderedMap<int, int> counts;
    EXPECT_EQ(picker.Pick(rows, counts), 0);
    EXPECT_EQ(picker.Pick(rows, counts), 1);  // the first has one left, the second one too: total 3, r at most 2
    EXPECT_EQ(counts.At(7), 2);
    // Reward 7 has been counted twice, which uses up the weight of 2 in both coin rows together,
    // although each was drawn only once. Only the last row is left.
    EXPECT_EQ(picker.Pick(rows, counts), 2);
}

TEST_F(Spin, TheWheelKeepsTheMostImportantUnlockedRowOfEachPositionInOrder) {
    using enum RewardType;
    // At position 0 the life with importance 1 beats the coins with 0. At position 2 the booster
    // would win with 5, but it is locked, so the coins stay. The rows are passed out of order on
    // purpose, and the last belongs to the other wheel.
    Launch({Row(2, COIN, 30), Row(0, COIN, 10), Row(0, LIFE, 1, 1, 0, 1), Row(1, COIN, 20), Row(1, LIFE, 2, 1, 0, 1),
            Row(1, LIFE, 3, 1, 0, 1),    // equal importance: the earlier row stays
            Row(2, POLICE, 1, 1, 0, 5),  // its booster is still locked
            Row(3, COIN, 99, 1, 0, 0, DailySpinWheelType::RV)});
    EXPECT_EQ(Describe(Service().GetRewards(DailySpinWheelType::FREE)), "0:LIFEx1 1:LIFEx2 2:COINx30 ");
    EXPECT_EQ(Describe(Service().GetRewards(DailySpinWheelType::RV)), "3:COINx99 ");
}

TEST_F(Spin, TheFirstSpinLandsOnAJokerThatTakesTheFirstJokersPlace) {
    using enum RewardType;
    Launch({Row(0, COIN, 10), Row(1, REWIND, 2), Row(2, LIFE, 1)}, 20, false);
    device_->State().boosts.SetBoostCount(BoostType::JOKER, 0);  // unlocked
    // The joker's row keeps its place as second in the list, but its position becomes 0 and its
    // quantity 1, instead of the content's 1 and 2.
    EXPECT_EQ(Describe(Service().GetRewards(DailySpinWheelType::FREE)), "0:COINx10 0:REWINDx1 2:LIFEx1 ");
    Service().SetWheelType(DailySpinWheelType::FREE);
    Service().OnShow();
    // The result is the index in the list, not the row's position, which is 0 here.
    EXPECT_EQ(Service().Spin(SpinState::Free), 1);
    EXPECT_EQ(Service().Reward()->Type(), REWIND);
    EXPECT_EQ(Service().Reward()->quantity, 1);

    // From then on the content's rows stand, and the picker draws.
    EXPECT_EQ(Describe(Service().GetRewards(DailySpinWheelType::FREE)), "0:COINx10 1:REWINDx2 2:LIFEx1 ");
}

TEST_F(Spin, TheTrulyFreeSpinComesBackADayAfterItWasTaken) {
    Launch({Row(0, RewardType::COIN, 10)});
    // Nothing was claimed yet, so no whole millisecond may be left to wait.
    EXPECT_LT(Service().GetTimeToRefill(), 1);
    // Taken an hour ago, the spin has 23 of its 24 hours left, that is 82,800,000 ms.
    const std::int64_t taken = Now() - 3'600'000;
    device_->State().stats.dailyFreeSpinClaimTimestamp = taken;
    EXPECT_EQ(Service().GetTimeToRefill(), 86'400'000 - (Now() - taken));
}

TEST_F(Spin, APaidSpinCostsCoinsAndNeedsThem) {
    Launch({Row(0, RewardType::COIN, 10)});
    // One spin costs 50, so 60 coins pay for exactly one, and the 10 that remain do not pay for
    // another.
    device_->services.Coins().SetCoinsAndSynchronize(60);
    EXPECT_TRUE(Service().CanBuy());
    Service().Buy();
    EXPECT_EQ(device_->Coins(), 10);
    EXPECT_FALSE(Service().CanBuy());
}

// The entrance asks at each visit; it goes on to its later actions whenever the wheel stays shut.
TEST_F(Spin, TheWheelOpensByItselfAtMostTheDailyCapAndOnlyFromItsLevel) {
    // The fixture sets the opening level to 14 and the daily cap to 2. At level 14 the third visit
    // is refused by the cap, at 13 the first is refused by the level, and at 20 the lock refuses
    // all three.
    const struct {
        int level;
        bool unlocked;
        std::vector<bool> answers;
    } cases[] = {{14, true, {true, true, false}}, {13, true, {false}}, {20, false, {false, false, false}}};
    for (const auto& c : cases) {
        Launch({Row(0, RewardType::COIN, 10)}, c.level);
        // Launch has unlocked the spin fully, so this case takes it back to a state in which it
        // can be seen but not used.
        if (!c.unlocked) device_->services.UnlockService().Spin().Unlock(UnlockState::View);
        opened_ = 0;
        // The cap has to start from zero in each case, or the openings of the one before could use
        // it up.
        Service().ResetSpinCapCounter();
        std::vector<bool> answers;
        answers.reserve(c.answers.size());
        for (std::size_t i = 0; i < c.answers.size(); ++i) answers.push_back(Service().OpenSpinWhenAdOrFreeSpinReady());
        EXPECT_EQ(answers, c.answers) << "level " << c.level;
        // The event must be sent exactly as often as the answer was yes, so a refused visit shows
        // nothing.
        EXPECT_EQ(opened_, std::count(answers.begin(), answers.end(), true));
    }
}

TEST_F(Spin, AWheelWithoutRowsNeverOpensAndAShortOneShowsWhatItHas) {
    Launch({});
    EXPECT_FALSE(Service().TryOpenSpin());
    EXPECT_FALSE(Service().OpenSpinWhenAdOrFreeSpinReady());
    EXPECT_EQ(opened_, 0);

    // Positions 0 and 5 leave a gap, and the spin still answers with an index into the two rows, 0
    // or 1, never 5.
    Launch({Row(0, RewardType::COIN, 10), Row(5, RewardType::LIFE, 1)});
    EXPECT_TRUE(Service().TryOpenSpin());
    Service().SetWheelType(DailySpinWheelType::FREE);
    Service().OnShow();
    EXPECT_THAT(Service().Spin(SpinState::Free), testing::AnyOf(0, 1));
}

TEST_F(Spin, OnlyAFreeOrVideoSpinCountsAsUsedAndAPaidOneLeavesItBe) {
    Launch({Row(0, RewardType::COIN, 10)});
    // One service runs through all the rows, so their order counts. The paid spin comes right
    // after the video one and is expected to keep the true it finds there. The two closings
    // without a spin then give false, and the free spin sets it again.
    const struct {
        SpinState state;
        bool used;
    } openings[] = {{SpinState::Ads, true},
                    {SpinState::Pay, true},
                    {SpinState::Default, false},
                    {SpinState::NoCoins, false},
                    {SpinState::Free, true}};
    for (const auto& opening : openings) {
        Service().OnShow();
        Service().OnHide(opening.state);
        EXPECT_EQ(Service().UsedFreeSpin(), opening.used) << EnumName(opening.state);
    }
}

}  // namespace
}  // namespace Vantor
