/*
 * Checks that a level's starting board fits the rules of its objects and goals, and puts each rule
 * to the caller's Problems, with the cell where there is one. Run goes from the board as a whole
 * to its cells, and then to the poles and the goals' amounts. For each cell it looks at the
 * object, its states and the ground, and for a goal's object also at the way that it will drive.
 * The raw contents tell what was placed, while the built board tells what became of it. Pads and
 * runways found so far are remembered from cell to cell, so an overlap is found at the later one.
 */
#include "tools/levels/check/board_check.h"

#include "gameplay/board/rail_direction.h"
#include "gameplay/field/gameplay_car_config.h"
#include "gameplay/phases/rails/rail_vehicle_move_helper.h"
#include "shared/list.h"
#include "tools/levels/play/glance.h"
#include "tools/levels/play/lanes.h"

namespace Levels {
namespace {

constexpr int kFinish = GameplayCarConfig::kRallyraceFinishField;
constexpr int kRaceFinishLooks = 5;

// The upper limit for a goal's object. A result of 0 means that the kind has no hit points at all,
// and CheckGoalObject then accepts nothing but 0.
int MostHitPoints(TargetType goal) {
    switch (goal) {
        case TargetType::Wreck: return 4;
        case TargetType::Balloon: return 3;
        case TargetType::Tire:
        case TargetType::TowTruck: return 2;
        case TargetType::Bin: return 1;
        default: return List::Contains(TargetsInfo::kColorTargets, goal) ? 1 : 0;
    }
}

// Whether a vehicle that drives this way can get onto the piece.
bool Admits(int piece, Direction heading) {
    using enum Direction;
    // Indexed by piece - 1, with the headings on entry. Driving RIGHT means coming in from the
    // left and driving UP from below, so piece 3 joins its left and lower sides. A number outside
    // 1 to 6, such as the 0 for a cell without track, admits no heading.
    constexpr std::array<Direction, 2> kHeadings[] = {{LEFT, RIGHT}, {UP, DOWN},   {RIGHT, UP},
                                                      {UP, LEFT},    {LEFT, DOWN}, {DOWN, RIGHT}};
    return piece >= 1 && piece <= std::ssize(kHeadings) && List::Contains(kHeadings[piece - 1], heading);
}

class BoardCheck {
public:
    BoardCheck(const BoardControllerBase& board, const BoardData& contents, Problems& problems)
        : board_(board), contents_(contents), problems_(problems) {}

    void Run() {
        const Point size = board_.Model().Dimension();
        problems_.Require(size.x <= kLargestBoard.x && size.y <= kLargestBoard.y,
                          fmt::format("a board is at most {} wide and {} tall", kLargestBoard.x, kLargestBoard.y));
        problems_.Require(board_.ArrowModule().IsAnyEmpty(), "there is no free arrow");
        // The board must be built from these same contents: the tile of each cell, and the field
        // of each goal object, are used without a test for null.
        for (const FieldData& cell : contents_.fields) {
            CheckObject(cell);
            CheckStates(cell);
            CheckGround(*board_.GetTile(cell.Position()));
            if (cell.type == FieldType::Target) CheckGoalObject(*board_.GetField(cell.Position()));
        }
        CheckPoles(&FieldModel::IsAntenna, &FieldModel::IsEnabledAntenna, "at least one antenna starts on");
        CheckPoles(&FieldModel::IsTrafficLight, &FieldModel::IsDisabledTrafficLight, "at least one light starts off");
        for (const TargetData& goal : contents_.Targets()) CheckAmount(goal);
    }

private:
    bool Exists(Point cell) const { return board_.GetTile(cell) && board_.GetTile(cell)->Accessible(); }

    void CheckObject(const FieldData& cell) {
        const Point at = cell.Position();
        const FieldObjectData& object = cell.objectData;
        // These kinds need a direction from the start, unless the state for a random one stands in
        // for it.
        const bool drives = List::Contains(
            std::array{FieldType::Car, FieldType::Roller, FieldType::Runner, FieldType::Plow}, cell.type);
        problems_.Require(
            !drives || object.direction != Direction::NONE || cell.HasStatus(CarStateTypes::RANDOM_DIRECTION), at,
            "a vehicle needs a direction");
        problems_.Require(object.stake <= 3, at, "a stack has at most three cones");
        if (object.barrier > 0) {
            problems_.Require(cell.type == FieldType::Empty && object.direction != Direction::NONE, at,
                              "a barrier's cell holds nothing else, and an arm needs its base");
        }
        const FieldModel* field = board_.GetField(at);
        // What follows is for blockers that cover several cells; the others are done here.
        if (cell.type != FieldType::Blocker || !field || !(field->IsFountain() || field->IsSilo())) return;
        problems_.Require(object.obstacle >= 1 && object.obstacle <= (field->IsSilo() ? 4 : 3), at,
                          "a fountain has 1 to 3 points, a silo 1 to 4");
        // Offsets from the blocker's own cell. A silo at (3, 5) also covers (4, 5), (3, 6) and (4,
        // 6), and an upright fountain there covers (3, 4) and (3, 6), with its own cell in the
        // middle.
        const std::vector<Point> covered = field->IsSilo()        ? std::vector<Point>{{1, 0}, {0, 1}, {1, 1}}
                                           : field->IsFountainV() ? std::vector<Point>{{0, -1}, {0, 1}}
                                                                  : std::vector<Point>{{-1, 0}, {1, 0}};
        for (const Point offset : covered) {
            // A covered cell must hold a part that names this blocker's cell as its start. An
            // object that was placed there itself, or a part of another blocker, has a different
            // start and is reported.
            const FieldModel* part = board_.GetField(at + offset);
            problems_.Require(Exists(at + offset) && part && part->StartPosition().position == at, at,
                              "the cells that it covers must be there and hold nothing else");
        }
    }

    void CheckStates(const FieldData& cell) {
        const TargetType goal = GoalKind(board_, cell.objectData.objectId);
        const bool isCar = cell.type == FieldType::Car;
        const bool isCarOrRoller = isCar || cell.type == FieldType::Roller;
        // A cell without the state passes whatever it holds; the condition counts only where the
        // state is set. So a block count of 3 is reported for a car that has BLOCKED, and not
        // looked at here for one that lacks it.
        const auto allow = [&](CarStateTypes state, bool isAllowed, const char* otherwise) {
            problems_.Require(isAllowed || !cell.HasStatus(state), cell.Position(), otherwise);
        };
        allow(CarStateTypes::TARPAULIN, isCarOrRoller || goal == TargetType::Taxi,
              "only cars, rollers and taxis are covered");
        allow(CarStateTypes::SLEEP, isCarOrRoller || goal == TargetType::Ambulance,
              "only cars, rollers and ambulances sleep");
        allow(CarStateTypes::BLOCKED, isCar && cell.objectData.block <= 2, "only cars are locked, at most three times");
        allow(CarStateTypes::TARRED, isCar, "only cars are tarred");
    }

    void CheckGround(const TileModel& tile) {
        const Point at = tile.Position();
        const TargetType goal = GoalKind(board_, tile.Id());
        // Id 0 marks ground that belongs to no goal, so there is no kind to ask for.
        problems_.Require(tile.Id() == 0 || goal != TargetType::Unsupported, at,
                          "its ground is for no goal of the level");
        if (tile.Sign() != Direction::NONE) problems_.Require(!LeadsBack(tile), at, "the signs lead in a circle");
        if (goal == TargetType::SmallPlane || goal == TargetType::BigPlane) {
            // A target of 0 is let through; otherwise 4, 5, 6 and 7 pass, and 3 or 8 is reported.
            problems_.Require(tile.Target() == 0 || (tile.Target() >= 4 && tile.Target() <= 7), at,
                              "a runway is 4 to 7 long");
        }
        for (const Point cell : LandingArea(board_, tile)) {
            problems_.Require(Exists(cell), at, "the pad or runway reaches off the board");
            // Two tests, because a tile's value alone does not show all overlaps. Apart from the
            // cell where the area starts, its tiles have to carry no value, so two runways that
            // cross beyond their starts would both look free there. The list of cells taken
            // earlier finds that case.
            problems_.Require(!List::Contains(landingCells_, cell) && (cell == at || board_.GetTileValue(cell) == 0),
                              cell, "a pad or runway overlaps another goal's ground");
            landingCells_.push_back(cell);
        }
    }

    // Drives from the sign as a vehicle would, turning at each further sign. Four signs on the
    // corners of a square of 2 by 2 cells, each pointing to the next, lead back after 4 steps.
    // Coming back from any side closes the circle, as the sign then sends the vehicle the same way
    // again.
    bool LeadsBack(const TileModel& sign) const {
        Point cell = sign.Position();
        Direction heading = sign.Sign();
        // The limit ends a drive that is caught in a circle which does not pass this sign. That
        // circle is found from the signs on it.
        for (size_t driven = 0; driven < board_.Model().GameTiles().size(); ++driven) {
            cell = FinderHelper::GetNextPosition(cell, heading);
            if (cell == sign.Position()) return true;
            const FieldModel* field = board_.GetField(cell);
            if (!Exists(cell) || (field && (field->IsLawn() || field->IsFlowerPot()))) break;
            // The turn is made after the step, so a sign decides how its cell is left, not how it
            // is entered.
            if (const Direction turn = board_.GetTile(cell)->Sign(); turn != Direction::NONE) heading = turn;
        }
        return false;
    }

    void CheckGoalObject(const FieldModel& field) {
        const Point at = field.Position();
        const TargetType goal = GoalKind(board_, field.Id());
        problems_.Require(goal != TargetType::Unsupported, at, "its object is for no goal of the level");
        const int most = MostHitPoints(goal);
        // The lower limit is 1 for kinds that have hit points and 0 for the others: a most of 4
        // allows 1 to 4, and a most of 0 allows only 0.
        problems_.Require(field.HitPoints() <= most && field.HitPoints() >= std::min(1, most), at,
                          fmt::format("this kind has up to {} hit points", most));
        if (List::Contains(TargetsInfo::kPathMovableVehicles, goal)) {
            CheckTrack(field, goal);
        } else if (List::Contains(TargetsInfo::kForwardMovableVehicles, goal)) {
            problems_.Require(field.Direction() != Direction::NONE, at, "a vehicle needs a direction");
            const std::vector<Point> lane = DrivingLane(board_, field);
            // The taxi parks if its lane ends on ground with its own id. An empty lane has no last
            // cell and counts as not parking. Other vehicles that drive forward need only the
            // direction.
            const bool parks = !lane.empty() && board_.GetTile(lane.back())->Id() == field.Id();
            problems_.Require(goal != TargetType::Taxi || parks, at, "no bay lies on the taxi's way");
        }
    }

    // Follows the vehicle's track from its start to where it stops, then judges that last cell: a
    // rally vehicle must have come to a finish, and a rail vehicle must have left the grid.
    void CheckTrack(const FieldModel& vehicle, TargetType goal) {
        // Track with another id counts as 0, so a vehicle cannot pass over to its neighbour's
        // track, and the walk breaks off there.
        const auto pieceAt = [&](Point cell) {
            return Exists(cell) && board_.GetTile(cell)->Id() == vehicle.Id() ? board_.GetTileValue(cell) : 0;
        };
        const Point start = vehicle.Position();
        Direction heading = vehicle.Direction();
        Point cell = FinderHelper::GetNextPosition(start, heading);
        const bool isStraight = pieceAt(start) <= static_cast<int>(RailDirection::VERTICAL);
        problems_.Require(isStraight && Admits(pieceAt(start), heading) && Admits(pieceAt(cell), heading), start,
                          "a vehicle starts along a straight piece of its own track, with track ahead");
        // Each piece joins two sides, so a walk that runs in a circle comes back through the
        // start, and comparing with that one cell is enough to end it. For a rail vehicle such a
        // circle is then reported, as the start lies inside the grid.
        while (cell != start && Admits(pieceAt(cell), heading)) {
            // The heading must be turned by the piece in this cell before the step, because it
            // decides which cell comes next and from which side.
            heading = RailDirectionUtils::Normal(static_cast<RailDirection>(pieceAt(cell)), heading);
            cell = FinderHelper::GetNextPosition(cell, heading);
        }
        if (List::Contains(TargetsInfo::kRallyRaceVehicles, goal)) {
            // The finish pieces are numbered upwards from kFinish. A Race goal may use the first
            // five, with a look of 0 to 4; the other rally vehicles only the first.
            const int look = pieceAt(cell) - kFinish;
            problems_.Require(look >= 0 && look < (goal == TargetType::Race ? kRaceFinishLooks : 1), cell,
                              "the road breaks off before a finish of its own");
            return;
        }
        // Inside the grid the leaving vehicle might face a goal's ground, take it for rail and never be removed.
        problems_.Require(!board_.Model().Contains(cell), cell, "the rail breaks off before the edge of the grid");
        // For a train the goal's parameter is the number of wagons; other rail vehicles have a
        // fixed number. Fewer children than that means that some wagons found no place on the
        // track.
        const int wagons =
            goal == TargetType::Train ? board_.Settings().targets[vehicle.Id()].parameter : TramMoveHelper::kWagons;
        problems_.Require(std::ssize(vehicle.Children()) == wagons, start,
                          fmt::format("it needs {} free rails behind it", wagons));
    }

    // A level without such poles passes. With some, at least one must still be unsolved, or there
    // would be nothing left to do.
    void CheckPoles(bool (FieldModel::*isPole)() const, bool (FieldModel::*isUnsolved)() const, const char* otherwise) {
        const FieldList& fields = board_.Model().GameFields();
        problems_.Require(!List::Any(fields, std::mem_fn(isPole)) || List::Any(fields, std::mem_fn(isUnsolved)),
                          otherwise);
    }

    int Count(auto&& counts) const {
        return static_cast<int>(std::count_if(contents_.fields.begin(), contents_.fields.end(), counts));
    }

    void CheckAmount(const TargetData& goal) {
        const TargetType kind = GoalKind(board_, goal.id);
        const int objects = Count([&](const FieldData& cell) { return cell.objectData.objectId == goal.id; });
        const int grounds =
            Count([&](const FieldData& cell) { return cell.tileData.objectId == goal.id && cell.tileData.target > 0; });
        if (kind == TargetType::Empty) return;
        // The parameter of this goal is not an amount of trains but the number of wagons, which
        // CheckTrack compares.
        if (kind == TargetType::Train) return problems_.Require(objects == 1, "a train goal has one train");
        if (kind == TargetType::Grass) {
            // Grass has to grow beyond its start and still fit the board. With 6 grass cells at
            // the start and 81 cells in all, the goal may ask for 7 to 81.
            problems_.Require(grounds > 0 && goal.parameter > grounds && goal.parameter <= std::ssize(contents_.fields),
                              "the amount of grass includes the starting grass, and must be more than that");
            return problems_.Require(Count(std::mem_fn(&FieldData::IsTileTargetSet)) == grounds,
                                     "grass would overgrow the other goal's ground");
        }
        // These goals are counted by their ground tiles, the remaining ones by the objects that
        // carry the goal's id. A Snow goal that asks for 5 with 4 snow tiles on the board is
        // reported.
        const bool isGround = List::Contains(
            std::array{TargetType::Snow, TargetType::Chopper, TargetType::SmallPlane, TargetType::BigPlane}, kind);
        const int available = isGround ? grounds : objects;
        problems_.Require(
            goal.parameter >= 1 && goal.parameter <= available,
            fmt::format("the goal {} asks for {}, and the board has {}", EnumName(kind), goal.parameter, available));
    }

    const BoardControllerBase& board_;
    const BoardData& contents_;
    Problems& problems_;
    // The cells of all pads and runways checked so far; it grows during Run, so one BoardCheck
    // serves one run.
    std::vector<Point> landingCells_;
};

}  // namespace

void CheckBoard(const BoardControllerBase& board, const BoardData& contents, Problems& problems) {
    BoardCheck(board, contents, problems).Run();
}

}  // namespace Levels
