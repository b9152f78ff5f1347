/*
 * Clicks the editor's tools on small boards and reads the cells back, then checks how seeds for
 * random cars are composed, applied and accepted. The grid plays the panel: a tool gets the cell
 * under the click, changes the board through the shared builder and tells whether it did anything.
 * Some tools carry a direction or a piece from one click to the next, so the order of clicks
 * within a test matters. The seed finder joins in through the same panel once a test has hooked it
 * up.
 */
#include <gmock/gmock.h>

#include "app/editor/modifiers.h"
#include "app/editor/seeds.h"
#include "gameplay/field/gameplay_prefab_utils.h"

namespace Vantor::Editor {
namespace {

using testing::ElementsAre;

// A board of w x h stored empty cells, and the grid that the tools see.
struct Grid final : IBoardPanel {
    Grid(int width, int height) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                auto cell = std::make_shared<FieldData>();
                cell->SetPosition({x, y});
                builder.AddField(cell);
            }
        }
    }

    const std::shared_ptr<IModifiable>& Modifier() const override { return modifier; }
    void SetModifier(std::shared_ptr<IModifiable> tool) override { modifier = std::move(tool); }
    SeedFinder* GetSeedFinder() override { return finder; }
    BoardDataBuilder& Builder() override { return builder; }
    void ExecuteAction(BoardPanelAction action) override { actions.push_back(action); }

    Cell At(int x, int y) const { return builder.GetField(x, y); }
    bool Click(const Tool& tool, int x, int y, int times = 1) const {
        bool changed = false;
        // The cell is looked up anew for each click, since a click may add it to the board or
        // remove it. Only the last click's result is returned.
        for (int i = 0; i < times; ++i) changed = tool->Modify(At(x, y));
        return changed;
    }
    // Reads one row of an 8-wide board. The cell where a barrier starts holds its count, and each
    // cell under its arm holds 1177.
    std::vector<int> Barriers(int y) const {
        std::vector<int> row;
        row.reserve(8);
        for (int x = 0; x < 8; ++x) row.push_back(At(x, y)->objectData.barrier);
        return row;
    }

    BoardDataBuilder builder{std::make_shared<EditedBoard>()};
    std::shared_ptr<IModifiable> modifier;
    // Belongs to the test that sets it and stays null otherwise, so it must be set before a seed
    // tool is clicked.
    SeedFinder* finder = nullptr;
    std::vector<BoardPanelAction> actions;
};

// Car 1 is the blue one; its number is also the first digit of the seed 1132 below.
const Gameplay::Car& Blue() {
    return *GameplayPrefabUtils::Car(1);
}

TEST(BoardDataBuilder, HandsOutDetachedCellsAndTellsCellsApartByIdentity) {
    Grid grid(2, 1);
    // Off the board each lookup makes a new cell that the board does not hold, which is why two
    // lookups of the same place differ.
    const Cell outside = grid.At(5, 5);
    EXPECT_FALSE(grid.builder.Contains(outside));
    EXPECT_NE(grid.At(5, 5), outside);
    // A copy with the same position: the board contains the point, but not this cell.
    const auto twin = std::make_shared<FieldData>(*grid.At(0, 0));
    EXPECT_TRUE(grid.builder.Contains(Point{0, 0}));
    EXPECT_FALSE(grid.builder.Contains(twin));
    grid.builder.RemoveField(twin);
    grid.builder.AddField(grid.At(0, 0));
    // Still two cells, after removing the twin and adding a cell that the board already had.
    EXPECT_EQ(grid.builder.Board().fields.size(), 2U);
}

TEST(Tools, ACarFacesLeftThenTurnsAndABarrierArmRefusesIt) {
    Grid grid(8, 3);
    const Tool car = Tools::Car(grid, {CarStateTypes::NONE}, Blue());
    ASSERT_TRUE(grid.Click(car, 2, 0));
    EXPECT_EQ(grid.At(2, 0)->type, FieldType::Car);
    EXPECT_EQ(grid.At(2, 0)->objectData.direction, Direction::LEFT);
    EXPECT_EQ(grid.At(2, 0)->objectData.color, FieldColor::Blue);
    grid.Click(car, 2, 0);
    // A repeated click turns the car that is there instead of placing it again: left, down, then
    // right.
    EXPECT_EQ(grid.At(2, 0)->objectData.direction, Direction::DOWN);
    // Another blue car turns too, and a new car elsewhere faces the way the last one did.
    grid.Click(Tools::Car(grid, {CarStateTypes::NONE}, Blue()), 2, 0);
    EXPECT_EQ(grid.At(2, 0)->objectData.direction, Direction::RIGHT);

    const Tool barrier = Tools::Barrier(grid, Direction::RIGHT);
    // Two clicks give a count of 2 at column 0 and an arm over columns 1 and 2.
    grid.Click(barrier, 0, 1, 2);
    EXPECT_THAT(grid.Barriers(1), ElementsAre(2, 1177, 1177, 0, 0, 0, 0, 0));
    // A cell under the arm refuses the car. The cell where the barrier starts accepts it, and the
    // whole arm must go with it, or columns 1 and 2 would keep 1177 with no barrier behind them.
    EXPECT_FALSE(grid.Click(car, 1, 1));
    EXPECT_TRUE(grid.Click(car, 0, 1));
    EXPECT_THAT(grid.Barriers(1), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(grid.At(0, 1)->type, FieldType::Car);
}

TEST(Tools, ABarrierGrowsToEightStopsAtObjectsKeepsItsCountAtTheEdgeAndGoesAtTheNinthClick) {
    Grid grid(8, 3);
    const Tool barrier = Tools::Barrier(grid, Direction::RIGHT);
    // Seven clicks fill the row: the start at column 0 and an arm over columns 1 to 7. The eighth
    // still raises the count to 8, although its arm cell would lie off the board, and the ninth
    // clears everything.
    grid.Click(barrier, 0, 0, 7);
    EXPECT_THAT(grid.Barriers(0), ElementsAre(7, 1177, 1177, 1177, 1177, 1177, 1177, 1177));
    grid.Click(barrier, 0, 0);
    EXPECT_EQ(grid.At(0, 0)->objectData.barrier, 8);
    grid.Click(barrier, 0, 0);
    EXPECT_THAT(grid.Barriers(0), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));

    grid.Click(Tools::Car(grid, {}, Blue()), 3, 1);
    // The car in column 3 stands in the way, so after three clicks the count is 1 and the arm
    // covers column 2 alone. An object limits the count, while the board's edge does not.
    grid.Click(barrier, 1, 1, 3);
    EXPECT_THAT(grid.Barriers(1), ElementsAre(0, 1, 1177, 0, 0, 0, 0, 0));

    // Up runs towards smaller y, so the arm of a barrier at row 2 covers rows 1 and 0.
    grid.Click(Tools::Barrier(grid, Direction::UP), 4, 2, 2);
    EXPECT_EQ(grid.At(4, 2)->objectData.barrier, 2);
    EXPECT_EQ(grid.At(4, 1)->objectData.barrier, 1177);
    EXPECT_EQ(grid.At(4, 0)->objectData.barrier, 1177);
}

TEST(Tools, ConesAndPolesReplaceEachOtherWhole) {
    Grid grid(2, 1);
    const Tool cones = Tools::Stake(grid, FieldColor::Red);
    const Tool antenna = Tools::Pole(grid, 2);
    grid.Click(cones, 0, 0, 2);
    EXPECT_EQ(grid.At(0, 0)->objectData.stake, 2);
    EXPECT_EQ(grid.At(0, 0)->objectData.color, FieldColor::Red);
    // Switching to a pole must wipe the cones' count and colour, or the cell would hold both
    // objects at once.
    grid.Click(antenna, 0, 0, 2);
    const FieldObjectData& pole = grid.At(0, 0)->objectData;
    EXPECT_EQ(pole.pole, 2);
    EXPECT_EQ(pole.stake, 0);
    EXPECT_EQ(pole.color, FieldColor::None);
    // The cones start over at 1 and do not resume the earlier 2.
    grid.Click(cones, 0, 0);
    EXPECT_EQ(grid.At(0, 0)->objectData.pole, 0);
    EXPECT_EQ(grid.At(0, 0)->objectData.stake, 1);
    // From 1 the count passes 2 and 3, and the third of these clicks empties the cell.
    grid.Click(cones, 0, 0, 3);
    EXPECT_EQ(grid.At(0, 0)->type, FieldType::Empty);
}

TEST(Tools, FountainsAndSilosAreRemovedOnlyFromTheirAnchorAndLeaveOtherShapesAlone) {
    Grid grid(6, 4);
    const Gameplay::Blocker silo{{9}, "Silo"};
    const Gameplay::Blocker fountain{{4}, "FountainHorizontal"};
    const Tool silos = Tools::Blocker(grid, silo);
    const Tool fountains = Tools::Blocker(grid, fountain);
    ASSERT_TRUE(grid.Click(silos, 0, 0));
    // Collects the part numbers in the order of the points passed in, so the expected lists follow
    // that order too.
    const auto obstacles = [&](std::vector<Point> cells) {
        std::vector<int> parts;
        parts.reserve(cells.size());
        for (Point p : cells) parts.push_back(grid.At(p.x, p.y)->objectData.obstacle);
        return parts;
    };
    // A silo covers two by two cells, reaching right and down from the clicked one, which gets
    // part 4. Only that cell removes it again; the two other parts tried below refuse.
    EXPECT_THAT(obstacles({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), ElementsAre(4, 1, 3, 2));
    EXPECT_FALSE(grid.Click(silos, 1, 0));
    EXPECT_FALSE(grid.Click(silos, 1, 1));

    ASSERT_TRUE(grid.Click(fountains, 3, 2));
    // A fountain is anchored in its middle instead: a click at column 3 fills columns 2 to 4, with
    // part 3 in the centre.
    EXPECT_THAT(obstacles({{2, 2}, {3, 2}, {4, 2}}), ElementsAre(1, 3, 2));
    EXPECT_FALSE(grid.Click(fountains, 4, 2));

    // A car beside the fountain's end is emptied alone: the fountain keeps its end and its direction.
    grid.Click(Tools::Car(grid, {}, Blue()), 5, 2);
    // A fountain centred here would reach columns 4 to 6. Clearing that whole shape would take the
    // end off the neighbour at column 4, so only the clicked cell may be emptied.
    ASSERT_TRUE(grid.Click(fountains, 5, 2));
    EXPECT_EQ(grid.At(5, 2)->type, FieldType::Empty);
    EXPECT_THAT(obstacles({{2, 2}, {3, 2}, {4, 2}}), ElementsAre(1, 3, 2));
    EXPECT_EQ(grid.At(4, 2)->objectData.direction, Direction::RIGHT);

    ASSERT_TRUE(grid.Click(fountains, 3, 2));
    EXPECT_THAT(obstacles({{2, 2}, {3, 2}, {4, 2}}), ElementsAre(0, 0, 0));
    ASSERT_TRUE(grid.Click(silos, 0, 0));
    EXPECT_THAT(obstacles({{0, 0}, {1, 0}, {0, 1}, {1, 1}}), ElementsAre(0, 0, 0, 0));

    // At the board's edge the parts beyond it go into detached cells.
    ASSERT_TRUE(grid.Click(silos, 5, 0));
    // A silo at column 5 reaches column 6, which does not exist. The board keeps its 6 x 4 = 24
    // cells, and the part below the click is still painted.
    EXPECT_EQ(grid.builder.Board().fields.size(), 24U);
    EXPECT_EQ(grid.At(5, 1)->objectData.obstacle, 3);
}

TEST(Tools, ABigVerticalRunwayPaintsItsPartsAndDirections) {
    Grid grid(3, 7);
    // This runway is two columns wide and five rows long, painted downwards from the clicked cell.
    const Tool runway = Tools::Runway(grid, 60, true, true, 5);
    ASSERT_TRUE(grid.Click(runway, 0, 0));
    std::vector<std::pair<int, int>> left;
    std::vector<std::pair<int, int>> right;
    for (int y = 0; y < 5; ++y) {
        // The part and the direction are paired as plain integers, so one comparison checks a
        // whole column.
        left.emplace_back(grid.At(0, y)->tileData.target, static_cast<int>(grid.At(0, y)->tileData.runwayDirection));
        right.emplace_back(grid.At(1, y)->tileData.target, static_cast<int>(grid.At(1, y)->tileData.runwayDirection));
    }
    using P = std::pair<int, int>;
    EXPECT_THAT(left, ElementsAre(P{5, 2}, P{1, 10}, P{1, 10}, P{1, 10}, P{3, 10}));
    EXPECT_THAT(right, ElementsAre(P{2, 0}, P{2, 10}, P{2, 10}, P{2, 10}, P{4, 10}));
    // Clicking its middle clears it from there on.
    grid.Click(runway, 0, 2);
    // Row 1 lies before the click and keeps its part, while the far corner in the other column is
    // cleared.
    EXPECT_EQ(grid.At(0, 1)->tileData.target, 1);
    EXPECT_FALSE(grid.At(1, 4)->IsTileTargetSet());
}

TEST(Tools, ATrackStepsItsPiecesRepeatsTheLastOnANewCellAndClearsAnotherOwnersTrack) {
    Grid grid(3, 1);
    const Tool track = Tools::Track(grid, 7);
    grid.Click(track, 0, 0, 3);
    EXPECT_EQ(grid.At(0, 0)->tileData.target, 3);
    // The tool remembers piece 3 from the first cell, so one click is enough to repeat it here.
    grid.Click(track, 1, 0);
    EXPECT_EQ(grid.At(1, 0)->tileData.target, 3);
    // Four more clicks step past the last piece, which leaves the cell without a track.
    grid.Click(track, 1, 0, 4);
    EXPECT_FALSE(grid.At(1, 0)->IsTileTargetSet());
    // The track on this cell was laid by a tool made with 7. One made with 8 clears it in a single
    // click and does not step it.
    grid.Click(Tools::Track(grid, 8), 0, 0);
    EXPECT_FALSE(grid.At(0, 0)->IsTileTargetSet());
}

TEST(Tools, TheFieldToolAddsAndRemovesCellsButNotBarrierArms) {
    Grid grid(3, 1);
    const Tool field = Tools::Field(grid);
    // Column 4 lies outside the three-cell board. The click receives a detached cell, and the tool
    // adds that to the board.
    EXPECT_TRUE(grid.Click(field, 4, 0));
    EXPECT_TRUE(grid.builder.Contains(Point{4, 0}));
    grid.Click(Tools::Barrier(grid, Direction::RIGHT), 0, 0);
    EXPECT_FALSE(grid.Click(field, 1, 0));
    // Removing the cell where the barrier starts takes the arm along, so column 1 reads 0
    // afterwards.
    EXPECT_TRUE(grid.Click(field, 0, 0));
    EXPECT_FALSE(grid.builder.Contains(Point{0, 0}));
    EXPECT_EQ(grid.At(1, 0)->objectData.barrier, 0);
}

TEST(Tools, StatusesCycleOnlyOnTheObjectsThatTakeThem) {
    Grid grid(2, 1);
    const Tool blocked = Tools::Blocked(grid);
    EXPECT_FALSE(grid.Click(blocked, 0, 0));
    grid.Click(Tools::Car(grid, {}, Blue()), 0, 0);
    std::vector<std::pair<bool, int>> seen;
    // One full cycle, noted after each click: blocked with 0, 1 and 2, then no longer blocked,
    // with the number back at 0.
    for (int click = 0; click < 4; ++click) {
        grid.Click(blocked, 0, 0);
        seen.emplace_back(grid.At(0, 0)->HasStatus(CarStateTypes::BLOCKED), grid.At(0, 0)->objectData.block);
    }
    using P = std::pair<bool, int>;
    EXPECT_THAT(seen, ElementsAre(P{true, 0}, P{true, 1}, P{true, 2}, P{false, 0}));
    EXPECT_FALSE(grid.Click(Tools::State(grid, CarStateTypes::SLEEP), 1, 0));
}

// Records what the finder shows.
struct SeedScreen {
    // The callbacks hold a pointer to this screen, so it must stay in place and outlive the finder
    // that uses them.
    SeedOutput Output() {
        return {[this](bool shown) { visible = shown; }, [this](const std::string& text) { label = text; },
                [this](const std::string& seed) { copied.push_back(seed); }};
    }
    bool visible = false;
    std::string label;
    std::vector<std::string> copied;
};

TEST(SeedFinder, ComposesTheSeedOnceEveryRandomCarIsSetAndStartsEachRoundAfresh) {
    Grid grid(3, 1);
    const Tool random = Tools::RandomCar(grid, {CarStateTypes::RANDOM_COLOR}, 0);
    grid.Click(random, 0, 0);
    grid.Click(random, 2, 0);
    SeedScreen screen;
    SeedFinder finder(grid.builder, screen.Output());
    grid.finder = &finder;
    EXPECT_EQ(screen.label, "Seed: ");
    finder.Start();
    const Tool orange = Tools::SeedCar(grid, *GameplayPrefabUtils::Car(3));
    // Column 1 holds no random car, so there is nothing to set and the click is refused.
    EXPECT_FALSE(grid.Click(orange, 1, 0));
    // Two clicks set car 3 and turn it once, which gives the digits 32. Nothing is copied yet,
    // because the other random car is still waiting.
    grid.Click(orange, 2, 0, 2);
    EXPECT_THAT(screen.copied, testing::IsEmpty());
    grid.Click(Tools::SeedCar(grid, Blue()), 0, 0);
    // Each car gives its number and then its direction, in board order and not in click order: 11
    // for column 0, set last, then 32 for column 2.
    EXPECT_EQ(screen.label, "Seed: 1132");
    EXPECT_THAT(screen.copied, ElementsAre("1132"));

    // A car that waited in a round left unfinished, and is no random car now, does not block the next round.
    finder.Exit();
    EXPECT_FALSE(screen.visible);
    finder.Start();
    grid.Click(Tools::Car(grid, {}, Blue()), 0, 0);
    finder.Start();
    EXPECT_TRUE(screen.visible);
    // Only one random car is left, so one click completes the round. Its direction is 1 again and
    // does not go on from the 2 of the first round.
    grid.Click(orange, 2, 0);
    EXPECT_EQ(screen.label, "Seed: 31");
}

TEST(Seeds, APastedSeedFitsOnlyWithAPairOfACarAndADirectionForEachRandomCar) {
    const struct {
        const char* seed;
        bool fits;
    } cases[] = {{"1234", true},  {"1,2;3 4", true}, {"123", false}, {"12345", false}, {"1204", false},
                 {"7234", false}, {"0134", false},   {"", false},    {"1215", false}};
    // Digits are read in pairs, a car and then a direction, and separators are skipped: 1234 gives
    // the second car 3 and direction 4, which is up. Odd lengths, cars 0 and 7 and direction 5 do
    // not fit.
    for (const auto& c : cases) {
        Grid grid(2, 1);
        const Tool random = Tools::RandomCar(grid, {CarStateTypes::RANDOM_DIRECTION}, 1);
        grid.Click(random, 0, 0);
        grid.Click(random, 1, 0);
        EXPECT_EQ(ApplyCellSeed(c.seed, grid.builder.RandomCars(), nullptr), c.fits) << c.seed;
        const FieldData& second = *grid.At(1, 0);
        // In 7234 the second pair would be fine by itself, but the bad first pair must keep the
        // second car unset too.
        EXPECT_EQ(second.seedObjectId, c.fits ? 3 : 0) << c.seed;
        EXPECT_EQ(second.seedDirection, c.fits ? Direction::UP : Direction::NONE) << c.seed;
    }
}

TEST(Seeds, ATestGameStartsOnlyWithASeedThatTheGameCanRead) {
    const struct {
        const char* seed;
        std::size_t cars;
        bool playable;
    } cases[] = {{"", 0, false},     {"42", 1, true},    {"abc", 0, false},  {"-7", 0, true},   {"1234", 2, true},
                 {"1234", 3, false}, {"9134", 2, false}, {"1534", 2, false}, {"12,34", 2, true}};
    // Without random cars any whole number will do, even -7, but not text or an empty seed. With
    // them the seed needs one valid pair for each car, so 1234 plays with two cars and not with
    // three.
    for (const auto& c : cases) EXPECT_EQ(IsPlayableBoardSeed(c.seed, c.cars), c.playable) << c.seed;
}

}  // namespace
}  // namespace Vantor::Editor
