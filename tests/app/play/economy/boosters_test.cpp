/*
 * Runs the booster and reward services on the fixture's economy and checks what they leave in the
 * game state. Content is edited through Start, the services are then called as the game would call
 * them, and stock, coins and unlocked items are read back. Some tests load the state again, to
 * show that a result was saved or that loading repairs it. The reward tests go through tables that
 * pair a reward or an unlocked booster with what must come of it.
 */
#include "app/play/contracts/i_reward_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "tests/app/play/economy_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Boosters : public EconomyFixture {
protected:
    // Asks for the state anew at each call, because a load installs another one.
    int Stock(BoostType type) { return State().boosts.GetBoostCount(type); }
};

// Drops the quantities and keeps the order, so a list of rewards can be compared by type alone.
std::vector<RewardType> TypesOf(const std::vector<Reward>& rewards) {
    std::vector<RewardType> types;
    types.reserve(rewards.size());
    for (const Reward& reward : rewards) types.push_back(reward.Type());
    return types;
}

TEST_F(Boosters, TheStartingStockIsGivenOnceAtTheLevelOfItsFlow) {
    // UseSmallContent has cleared the boosts before this edit runs, so the rows are made here.
    // Both unlock at level 10, and only CLOWN follows the new flow. `type` is set before Type() is
    // read.
    Start([](Settings& settings) {
        for (const char* type : {"JOKER", "CLOWN"}) {
            Boost& boost = *EnsureRows(settings.boosts).emplace_back(std::make_shared<Boost>());
            boost.type = type;
            boost.unlockLevel = 10;
            boost.newUnlockFlow = boost.Type() == BoostType::CLOWN;
        }
    });
    IBoostService& boosts = services.BoostService();
    EXPECT_TRUE(boosts.IsNewBoosterFlowApplicable(BoostType::CLOWN));
    EXPECT_FALSE(boosts.IsNewBoosterFlowApplicable(BoostType::POLICE));
    EXPECT_FALSE(boosts.IsUnlocked(BoostType::CLOWN));

    // Level 10 is enough for the booster of the new flow but not yet for the other one.
    services.LevelService().UnlockLevelsAndSetStars(10, 1);
    EXPECT_TRUE(boosts.IsUnlocked(BoostType::CLOWN));
    EXPECT_FALSE(boosts.IsUnlocked(BoostType::JOKER));

    services.LevelService().UnlockLevelsAndSetStars(13, 1);
    // The 3 is the fixture's boostUnlockBonus. The new flow unlocks its booster without adding
    // this stock.
    EXPECT_EQ(Stock(BoostType::JOKER), 3);
    EXPECT_EQ(Stock(BoostType::CLOWN), 0);

    // The stock is wiped while the record of the grant stays in unlockedItems. Loading must bring
    // the 3 back, allow clicks again and not record the grant a second time.
    State().boosts = {};
    boosts.SetCanClickBoost(false);
    services.UpdateService().Load();
    EXPECT_EQ(Stock(BoostType::JOKER), 3) << "a lost entry is made again";
    EXPECT_TRUE(boosts.CanClickBoost());
    EXPECT_THAT(State().unlocks.unlockedItems, testing::Contains("Reward_REWIND").Times(1));
}

TEST_F(Boosters, AStartGrantIsRecognisedInEverySpellingOfASave) {
    Start();
    // The prefix is required and case matters: "Reward_joker" and a bare "JOKER" do not count. The
    // unrelated "Spin" comes first, so the search has to look past the first item.
    const std::pair<const char*, bool> cases[] = {{"Reward_JOKER", true},  {"Reward_REWIND", true}, {"Reward_1", true},
                                                  {"Reward_joker", false}, {"Reward_CLOWN", false}, {"JOKER", false}};
    for (const auto& [item, given] : cases) {
        State().unlocks.unlockedItems = {"Spin", item};
        EXPECT_EQ(services.UnlockService().IsStartBoostGiven(BoostType::JOKER), given) << item;
    }
}

TEST_F(Boosters, AreBoughtUsedAndFreeWhileAnyTutorialSaysSo) {
    Start();
    IBoostService& boosts = services.BoostService();
    // Record returns a reference to a list that its subscription goes on filling. A copy taken
    // here would stay empty.
    const auto& offers = Record(boosts.OnShowBuyBoost());
    BoostPack pack;
    pack.type = BoostType::POLICE;
    pack.cost = 40;
    pack.quantity = 3;
    // The 100 starting coins less the cost of 40 leave 60, and the stock becomes 3.
    boosts.Buy(pack);

    boosts.SetInfinite(pack.type, true);
    boosts.SetInfinite(pack.type, true);
    // Two requests and one release leave the booster free, so the use that follows takes nothing
    // and a click at a count of 0 makes no offer. The second release ends that, and the next use
    // brings the stock from 3 to 2.
    boosts.SetInfinite(pack.type, false);
    boosts.BoostUsed(pack.type);
    boosts.BoostClicked(pack.type, 0);
    boosts.SetInfinite(pack.type, false);
    app.driver.Step(2);
    boosts.BoostUsed(pack.type);
    boosts.BoostClicked(pack.type, 2);
    boosts.BoostClicked(BoostType::CLOWN, 0);

    Reload();
    EXPECT_EQ(Stock(pack.type), 2);
    EXPECT_EQ(State().stats.coins, 60);
    EXPECT_THAT(offers, ElementsAre(BoostType::CLOWN));
}

TEST_F(Boosters, EachRewardGrantsItsOwnThings) {
    Start();
    using enum RewardType;
    // Coins, lives, fuel, jokers, clowns, tow trucks and police, for a quantity of 2.
    const std::pair<RewardType, std::array<int, 7>> cases[] = {
        {COIN, {2, 0, 0, 0, 0, 0, 0}},           {LIFE, {0, 2, 0, 0, 0, 0, 0}},
        {FUEL, {0, 0, 2, 0, 0, 0, 0}},           {REWIND, {0, 0, 0, 2, 0, 0, 0}},
        {CLEAN, {0, 0, 0, 0, 2, 0, 0}},          {SPRAYER, {0, 0, 0, 0, 0, 2, 0}},
        {POLICE, {0, 0, 0, 0, 0, 0, 2}},         {SMALL_JACKPOT, {0, 0, 0, 6, 0, 0, 0}},
        {MEDIUM_JACKPOT, {0, 0, 0, 4, 2, 0, 0}}, {JACKPOT, {0, 0, 0, 2, 2, 0, 2}},
        {WS_MOVES, {0, 0, 0, 0, 0, 0, 0}},
    };
    // Each case starts again from this copy, so the gains of one reward cannot add to the next.
    const GameState fresh = State();
    for (const auto& [type, expected] : cases) {
        State() = fresh;
        services.RewardService().AddItems({Reward::Of(type, 2)});
        const GamerStats& stats = State().stats;
        // The amounts taken off are what a new player starts with. Two lives as a reward give 7
        // and two fuels give 5, so rewards may go above the maximums of 5 and 3.
        const std::array gained = {stats.coins - 100,       stats.lifes - 5,         stats.fuels - 3,
                                   Stock(BoostType::JOKER), Stock(BoostType::CLOWN), Stock(BoostType::TOWTRUCK),
                                   Stock(BoostType::POLICE)};
        EXPECT_EQ(gained, expected) << EnumName(type);
        // A reward without a booster must not leave an entry for NONE behind.
        EXPECT_FALSE(State().boosts.Exists(BoostType::NONE));
    }
}

TEST_F(Boosters, RewardsThatCannotBeUsedYetAreNotOffered) {
    Start();
    using enum RewardType;
    // One booster decides for each jackpot: MEDIUM_JACKPOT stays when CLOWN is unlocked, though it
    // also grants jokers. FUEL is dropped in all four cases.
    const std::pair<BoostType, std::vector<RewardType>> cases[] = {
        {BoostType::JOKER, {COIN, REWIND, SMALL_JACKPOT}},
        {BoostType::CLOWN, {COIN, CLEAN, MEDIUM_JACKPOT}},
        {BoostType::POLICE, {COIN, POLICE, JACKPOT}},
        {BoostType::TOWTRUCK, {COIN, SPRAYER}},
    };
    for (const auto& [unlocked, expected] : cases) {
        State().boosts = {};
        // An entry with a count of 0 is enough to mark a booster as unlocked. It is the entry that
        // matters, not the stock.
        State().boosts.SetBoostCount(unlocked, 0);
        auto rewards = MakeRewards(
            {"COIN", "FUEL", "REWIND", "CLEAN", "POLICE", "SPRAYER", "SMALL_JACKPOT", "MEDIUM_JACKPOT", "JACKPOT"}, {});
        services.RewardService().TrimLockedRewards(rewards);
        EXPECT_THAT(TypesOf(rewards), ElementsAreArray(expected)) << EnumName(unlocked);
    }
}

TEST_F(Boosters, AContinuePackKeepsItsLivesOnlyWhenTheyAreAllItHas) {
    Start();
    const IRewardService& rewards = services.RewardService();
    ExtendedContinuesPack pack{ContinuesPack()};
    pack.rewardTypes = {"LIFE"};
    EXPECT_THAT(TypesOf(rewards.GetRewards(pack)), ElementsAre(RewardType::LIFE));

    // Beside coins the life is dropped. GetRewardCount answers with the first match, 20, and not
    // with the sum of 50.
    pack.rewardTypes = {"LIFE", "COIN", "COIN"};
    pack.rewardQuantities = {1, 20, 30};
    EXPECT_EQ(rewards.GetRewardCount(rewards.GetRewards(pack), RewardType::LIFE), 0);
    EXPECT_EQ(rewards.GetRewardCount(rewards.GetRewards(pack), RewardType::COIN), 20);
}

}  // namespace
}  // namespace Vantor
