/*
 * Plays moves on a bare board until the garage grants boosters, and checks when and in what order
 * they come, how a rewind replays them and what keeps the garage shut. Moves go through the
 * board's own tap and finish events, and granted boosters wait as bonus cars in the colour supply.
 * The last tests choose a booster by hand and follow it until a tap uses it.
 */
#include <gtest/gtest.h>

#include "gameplay/boosters/boost_controller_base.h"
#include "gameplay/boosters/garage_controller_base.h"
#include "gameplay/boosters/garage_pool_provider.h"
#include "gameplay/level/board.h"
#include "tests/gameplay/support/bare_board.h"

namespace Jastrel::Gameplay {
namespace {

using enum BoostType;
using Boosts = std::vector<BoostType>;

// The board comes first because the other members are built on it, and it has to outlive them.
struct GarageGame {
    explicit GarageGame(const Board& header, FeatureStatus status = FeatureStatus::Active,
                        TargetType goal = TargetType::Ambulance)
        : bare(Settings(status, goal)), pools(header, bare.board.Settings()) {
        garage.OnBoostAdded().Subscribe(bare.board.Life(), [this](BoostType type) { granted.push_back(type); });
    }

    // Static, since it runs before the members exist. The one goal keeps the level unfinished, so
    // the garage goes on counting.
    static GameSettings Settings(FeatureStatus status, TargetType goal) {
        GameSettings settings{.seeds = {.garage = 7, .type = SeedType::Hard}, .garage = status};
        settings.targets.Add(1, {.type = goal, .parameter = 1});
        return settings;
    }

    // A move takes both halves, the tap that begins it and the signal that it has finished.
    void Play(int moves) {
        while (moves-- > 0) {
            bare.BeginTap();
            bare.FinishMove();
        }
    }

    Boosts Waiting() const {
        Boosts types;
        for (const Car& car : bare.board.ColorController().BonusCars()) types.push_back(car.type);
        return types;
    }

    BareBoard bare;
    GaragePoolProvider pools;
    BoostControllerBase boosts{bare.board, bare.board.Settings(), pools};
    GarageControllerBase garage{pools, bare.board, bare.board.Settings(), boosts};
    Boosts granted;
};

// The easy list holds 9 so that a wrong choice of list would show: the settings ask for the hard
// type, and the totals then come from 3, 4 and 5.
Board Header(std::optional<std::vector<int>> moves = {{3, 4, 5}},
             std::optional<std::vector<int>> counts = {{1, 1, 1, 1}}) {
    return {.easyBoostMoves = {{9}}, .regularBoostMoves = std::move(moves), .regularBoostPool = std::move(counts)};
}

TEST(Garage, GrantsSeededBoostersAfterSeededTotals) {
    GarageGame game(Header());
    for (const int total : {5, 3, 4, 3}) {
        ASSERT_EQ(game.garage.TotalSteps(), total);
        const Boosts before = game.granted;
        // One move short of the total must grant nothing; the next one grants exactly one booster.
        // The three totals are used up after twelve moves, and the fourth is drawn from a new
        // round.
        game.Play(total - 1);
        EXPECT_EQ(game.granted, before);
        game.Play(1);
    }
    EXPECT_EQ(game.granted, (Boosts{JOKER, POLICE, CLOWN, TOWTRUCK}));
    EXPECT_EQ(game.Waiting(), game.granted);

    game.bare.board.TargetController().SetProgressToFinish();
    // With the goals met, five more moves, enough for any total, grant nothing.
    game.Play(5);
    EXPECT_EQ(game.granted.size(), 4U);
}

TEST(Garage, RewindingReplaysBothPools) {
    GarageGame game(Header());
    game.Play(14);
    // The totals 5 and 3 end at move 8, so move 9 is step 1 of the third total, 4. Three more
    // moves finish it and grant the clown again; the test's own list is not rewound and shows it
    // twice.
    game.garage.RewindToMoveNumber(9);
    EXPECT_EQ(game.garage.CurrentStep(), 1);
    EXPECT_EQ(game.garage.TotalSteps(), 4);
    game.Play(3);
    EXPECT_EQ(game.granted, (Boosts{JOKER, POLICE, CLOWN, CLOWN}));
}

TEST(Garage, StaysShut) {
    const struct {
        const char* why;
        Board header;
        FeatureStatus status = FeatureStatus::Active;
        TargetType goal = TargetType::Ambulance;
        // A shut garage may still show the total it has drawn; what must stay at zero is its
        // progress.
        int total = 5;
    } cases[] = {
        {.why = "locked", .header = Header(), .status = FeatureStatus::Locked},
        {.why = "empty-board goal", .header = Header(), .goal = TargetType::Empty},
        {.why = "no lists", .header = Header(std::nullopt, std::nullopt), .total = 0},
        {.why = "no totals", .header = Header(std::vector<int>{}), .total = 0},
        {.why = "no known booster", .header = Header({{1}}, {{0, 0, 0, 0, 3}}), .total = 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GarageGame game(c.header, c.status, c.goal);
        game.Play(10);
        EXPECT_EQ(game.Waiting(), Boosts{});
        EXPECT_EQ(game.garage.TotalSteps(), c.total);
        EXPECT_EQ(game.garage.Progress(), 0.0f);
    }
}

TEST(Garage, ABoosterLevelStartsWithABoosterEvenWithoutTheGarage) {
    // With totals of 1 only, a joker is waiting as soon as the game is built, before a single
    // move.
    EXPECT_EQ(GarageGame(Header({{1, 1}}), FeatureStatus::Inactive).Waiting(), Boosts{JOKER});
}

TEST(BoosterSelection, KeepsOneSelectedCarOnTopOfTheSupply) {
    GarageGame game(Header());
    Boosts announced;
    game.boosts.OnBoostSelected().Subscribe(game.bare.board.Life(), [&](BoostType type) { announced.push_back(type); });

    game.boosts.SelectBoost(CLOWN);
    game.boosts.SelectBoost(POLICE);
    EXPECT_EQ(game.Waiting(), Boosts{POLICE});
    // Selecting the same booster again takes it back. A direct switch is announced once, without a
    // NONE between, and filling the garage drops the selection in favour of the granted joker.
    game.boosts.SelectBoost(POLICE);
    EXPECT_EQ(game.Waiting(), Boosts{});
    game.boosts.SelectBoost(TOWTRUCK);
    game.garage.Fill();
    EXPECT_EQ(game.Waiting(), Boosts{JOKER});
    EXPECT_EQ(announced, (Boosts{CLOWN, POLICE, NONE, TOWTRUCK, NONE}));
}

TEST(BoosterSelection, ReportsTheBoosterThatATapUses) {
    GarageGame game(Header());
    std::vector<std::pair<BoostType, BoostSource>> used;
    game.boosts.OnBoostUsed().Subscribe(game.bare.board.Life(),
                                        [&](BoostType type, BoostSource source) { used.emplace_back(type, source); });
    // No booster is selected yet, so this tap must report nothing.
    game.bare.BeginTap();
    game.boosts.SelectBoost(CLOWN);
    game.bare.BeginTap(PlayerInputType::Boost);
    EXPECT_EQ(used, (decltype(used){{CLOWN, BoostSource::Inventory}}));
    EXPECT_EQ(game.boosts.ActiveBoost(), NONE);
}

}  // namespace
}  // namespace Jastrel::Gameplay
