/*
 * Checks which cars the supply hands out: predefined ones first, then a queue shuffled by a fixed
 * seed, then colours taken from the board. Colours absent from the board are dropped along the
 * way. A last test checks how a booster picks its colour from the cars around it.
 */
#include <gtest/gtest.h>

#include "gameplay/boosters/color_converter.h"
#include "tests/gameplay/support/bare_board.h"
#include "tests/support/log_capture.h"

namespace Jastrel::Gameplay {
namespace {

constexpr int kBlue = 1, kGreen = 2, kOrange = 3, kRed = 4, kViolet = 5, kYellow = 6;
using Ids = std::vector<int>;

class CarSupply : public testing::Test {
protected:
    // Puts the cars on row 0 before the supply is set up, so extra fields belong on other rows.
    // Each pool entry stands for two cars.
    void Start(const Ids& onBoard, const Ids& inPool, const Ids& predefined = {}) {
        int x = 0;
        for (const int id : onBoard) bare_.PlaceCar({x++, 0}, id);
        std::vector<CarRandom> pool;
        for (const int id : inPool) pool.push_back({.type = id, .count = 2});
        supply_.Init(pool, predefined);
    }

    // Reads the front car before removing it. The supply is a parameter so that a copy can be
    // emptied the same way.
    static Ids Serve(ColorController& supply, int count) {
        Ids served;
        while (count-- > 0) {
            served.push_back(supply.GetCar().id);
            supply.DequeueCar();
        }
        return served;
    }

    BareBoard bare_{{.seeds = {.car = 42}}};
    ColorController& supply_ = bare_.board.ColorController();
};

TEST_F(CarSupply, ServesPredefinedCarsAndThenTheSeededQueue) {
    Start({kBlue, kGreen, kOrange, kRed, kViolet}, {kBlue, kGreen, kRed}, {kOrange, kBlue, kViolet});
    // Three predefined cars and three pool colours of two each make nine, so this empties both
    // exactly. The order of the pairs depends on the seed.
    EXPECT_EQ(Serve(supply_, 9), (Ids{kOrange, kBlue, kViolet, kBlue, kBlue, kRed, kRed, kGreen, kGreen}));
}

TEST_F(CarSupply, DropsCarsWhoseColourIsGoneForGood) {
    const Testing::LogCapture log;
    Start({kGreen, kRed}, {kBlue, kGreen, kRed}, {kYellow});
    EXPECT_EQ(supply_.GetCar().id, kRed);
    EXPECT_EQ(log.warnings,
              std::vector<std::string>{"Color is not present on the board: Yellow. Removing it from the stack."});

    // Blue was dropped while no blue car was there, and placing one now doesn't bring it back.
    bare_.PlaceCar({0, 1}, kBlue);
    EXPECT_EQ(Serve(supply_, 4), (Ids{kRed, kRed, kGreen, kGreen}));
}

TEST_F(CarSupply, ConesAndTarpaulinsKeepTheirColourInPlay) {
    // Blue is present only as the colour of a cone and green only as that of a tarpaulin, yet both
    // are served. Red is nowhere, so its two cars drop out.
    bare_.Place({0, 1}, FieldType::Blocker, {.color = FieldColor::Blue, .stake = 1});
    bare_.Place({1, 1}, FieldType::Car, {.objectId = kYellow, .status = {"TARPAULIN"}, .tarpaulin = FieldColor::Green});
    Start({}, {kBlue, kGreen, kRed});
    EXPECT_EQ(Serve(supply_, 4), (Ids{kBlue, kBlue, kGreen, kGreen}));
}

TEST_F(CarSupply, FallsBackOnTheBoardsColours) {
    Start({kYellow}, {kBlue, kGreen});
    EXPECT_EQ(Serve(supply_, 3), (Ids{kYellow, kYellow, kYellow}));
}

TEST_F(CarSupply, ServesAPlainCarWithNoPoolAndNoCarsOnTheBoard) {
    Start({}, {});
    supply_.DequeueCar();
    EXPECT_NE(supply_.GetCar().color, FieldColor::None);
}

TEST_F(CarSupply, ClearingAColourKeepsTheOtherBonusCarsInOrder) {
    Start({kBlue, kGreen, kRed}, {kRed}, {kRed, kGreen, kRed, kBlue});
    supply_.AddBonusCar(BoostType::JOKER, BoostSource::Ad);
    // Predefined cars count as bonus cars too, so both reds go. The joker, added last, stays in
    // front and is served with id 0.
    supply_.ClearBonusCars(FieldColor::Red);
    EXPECT_EQ(supply_.GetCar().source, BoostSource::Ad);
    EXPECT_EQ(Serve(supply_, 3), (Ids{0, kGreen, kBlue}));
}

TEST_F(CarSupply, ACopyForetellsTheCarsWithoutChangingThem) {
    Start({kBlue, kGreen, kRed}, {kBlue, kGreen, kRed}, {kRed});
    // Only seven cars are prepared, one predefined and six from the pool, so twenty also compare
    // what the copy and the supply do once these run out.
    const Ids foretold = Serve(*supply_.Copy(), 20);
    EXPECT_EQ(Serve(supply_, 20), foretold);
}

TEST(BoosterColour, PrefersARunThenTheNeighbourAheadThenAnyNeighbour) {
    const struct {
        // The booster stands on (2, 2) facing right. In the second case green above and below
        // makes a run through it, which beats the single blue ahead. In the last one no car is
        // next to it, so it takes a colour from elsewhere on the board.
        std::vector<std::pair<Point, int>> cars;
        int expected;
    } cases[] = {
        {{{{3, 2}, kRed}, {{4, 2}, kRed}, {{1, 2}, kGreen}, {{0, 2}, kGreen}}, kRed},
        {{{{3, 2}, kBlue}, {{2, 1}, kGreen}, {{2, 3}, kGreen}}, kGreen},
        {{{{1, 2}, kRed}, {{2, 1}, kGreen}, {{3, 2}, kBlue}}, kBlue},
        {{{{5, 5}, kRed}, {{2, 3}, kOrange}}, kOrange},
        {{{{5, 5}, kViolet}}, kViolet},
    };
    for (const auto& c : cases) {
        BareBoard bare;
        for (const auto& [position, id] : c.cars) bare.PlaceCar(position, id);
        const FieldModel& booster = bare.Place({2, 2}, FieldType::Car, {.direction = Direction::RIGHT});
        EXPECT_EQ(ColorConverter::ResolveTowTruck(bare.board, booster).newCarId, c.expected);
    }
}

}  // namespace
}  // namespace Jastrel::Gameplay
