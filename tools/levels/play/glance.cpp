/*
 * Condenses the live board into the flat picture that the forecasts work on. Observer first
 * gathers the goals still open, because they decide what is worth anything. It then goes over the
 * tiles in bounds, describing each one and marking the lanes that goal vehicles need. Nearness is
 * spread last, when the things and lanes are complete.
 */
#include "tools/levels/play/glance.h"

#include "gameplay/level/field_data.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/list.h"
#include "tools/levels/play/lanes.h"

namespace Levels {
namespace {

using Kind = Glance::Kind;

constexpr std::int8_t kGoalHitWorth = 10;
constexpr std::int8_t kObstacleHitWorth = 3;
constexpr std::int8_t kSleeperWorth = 2;
// Stands in for a count that is not read from the field. It exceeds the four hits that a booster
// can use up at once in the forecast.
constexpr std::int8_t kManyHits = 9;
constexpr float kLaneWorth = 5;
constexpr float kNearnessPerCell = 0.6F;

std::int8_t Small(auto value) {
    return static_cast<std::int8_t>(value);
}

std::int8_t StepOf(Direction direction) {
    // Relies on kSides listing its steps in the order of the Direction values after NONE; a step
    // of 0 means no direction.
    return direction == Direction::NONE ? 0 : Small(Glance::kSides.at(static_cast<size_t>(direction) - 1));
}

class Observer {
public:
    Observer(const BoardControllerBase& board, Glance& glance) : board_(board), glance_(glance) {
        for (const auto& [id, goal] : board.TargetController().Strategies().Ordered()) {
            if (!goal->IsComplete()) openGoals_.push_back(goal->Type());
        }
    }

    void Look() {
        glance_.wantsGrass = List::Contains(openGoals_, TargetType::Grass);
        glance_.wantsNoCars = List::Contains(openGoals_, TargetType::Empty);
        for (const auto& tile : board_.Model().GameTiles()) {
            if (!board_.BoundsModule().IsOutOfBounds(tile->Position())) LookAt(*tile);
        }
        // Must follow the whole loop, since a vehicle on one tile may mark lanes on tiles visited
        // before or after it.
        SpreadNearness();
    }

private:
    bool IsOpen(TargetType goal) const { return List::Contains(openGoals_, goal); }

    void LookAt(const TileModel& tile) {
        const int cell = Glance::IndexOf(tile.Position());
        glance_.cells.push_back(cell);
        if (tile.Arrow() != Direction::NONE) glance_.arrows.push_back({cell, StepOf(tile.Arrow())});

        Glance::Ground& ground = glance_.ground[cell];
        ground.sign = StepOf(tile.Sign());
        ground.stop = tile.Stop();
        // Ground gets its marks only while its goal is open, so finished goals no longer attract
        // the player.
        if (const TargetType goal = GoalKind(board_, tile.Id()); tile.Target() != 0 && IsOpen(goal)) {
            ground.isBay = goal == TargetType::Taxi;
            ground.hasSnow = goal == TargetType::Snow;
            ground.hasGrass = goal == TargetType::Grass;
            MarkLandingArea(LandingArea(board_, tile));
        }
        // A tile without a model still blocks the way unless it reports itself empty.
        glance_.things[cell] = tile.Model() ? Describe(*tile.Model(), tile)
                                            : Glance::Thing{.kind = tile.IsEmpty() ? Kind::Free : Kind::Wall};
    }

    Glance::Thing Describe(const FieldModel& field, const TileModel& tile) {
        Glance::Thing thing;
        // Obstacles return at once; the direction, layers and covers below apply to the other
        // kinds.
        switch (field.FieldType()) {
            case FieldType::Car: thing = {.kind = Kind::Car, .color = Small(field.Color())}; break;
            case FieldType::Runner:
            case FieldType::Plow: thing = {.kind = Kind::Vehicle}; break;
            case FieldType::Roller: thing = {.kind = Kind::Wall}; break;
            case FieldType::Target: thing = DescribeGoal(field); break;
            default: return DescribeObstacle(field, tile);
        }
        thing.step = StepOf(field.Direction());
        // Each layer takes a match of its own before the car can go. A block of 1 with tar gives 2
        // + 1 = 3 layers, so the fourth match removes the car.
        thing.layers = Small((field.HasState(CarStateTypes::BLOCKED) ? field.Block() + 1 : 0) +
                             (field.HasState(CarStateTypes::TARRED) ? 1 : 0));
        const bool isCovered = field.HasState(CarStateTypes::TARPAULIN);
        if (isCovered || field.HasState(CarStateTypes::SLEEP)) {
            // Replaces the hit points of a goal: the cover or the sleep has to go first, and one
            // hit does it.
            thing.hits = 1;
            thing.worth = thing.isGoal ? kGoalHitWorth : kSleeperWorth;
        }
        if (isCovered) {
            thing.color = 0;  // nobody can see it
            thing.hitColor = Small(field.Tarpaulin());
        }
        return thing;
    }

    Glance::Thing DescribeGoal(const FieldModel& field) {
        const TargetType goal = GoalKind(board_, field.Id());
        const bool isOpen = IsOpen(goal);
        // Vehicles on a fixed track are walls to the cars, and the forecast does not move them.
        // Their effect is the lane marked ahead of them.
        if (List::Contains(TargetsInfo::kPathMovableVehicles, goal)) {
            if (isOpen) MarkLane(TrackAhead(field, goal));
            return {.kind = Kind::Wall};
        }
        const bool drives = List::Contains(TargetsInfo::kForwardMovableVehicles, goal);
        if (drives && isOpen) MarkLane(DrivingLane(board_, field));
        // A goal already met keeps its hits but is worth nothing, so it is treated as a mere
        // obstacle.
        return {.kind = drives ? Kind::Vehicle : Kind::Object,
                .hits = Small(field.HitPoints()),
                .hitColor = Small(field.IsColorTarget() ? field.Color() : FieldColor::None),
                .worth = isOpen ? kGoalHitWorth : Small(0),
                .isGoal = isOpen};
    }

    static Glance::Thing DescribeObstacle(const FieldModel& field, const TileModel& tile) {
        Glance::Thing thing{.kind = Kind::Object, .hits = kManyHits, .worth = kObstacleHitWorth};
        // The cases run from the most specific to the rest: whatever is neither counted, large nor
        // switchable ends as a wall that no match can affect.
        const bool isLarge = field.IsFountain() || field.IsSilo() || (field.HasNoAsset() && tile.Barrier() == 0);
        if (field.Stake() > 0) {
            thing.hits = Small(field.Stake());
            thing.hitColor = Small(field.Color());
        } else if (field.IsSmog() || (tile.Barrier() != 0 && tile.Barrier() != kBarrierSign)) {
            thing.hits = 1;
        } else if (field.IsEnabledTrafficLight()) {
            // Negative, so that the forecast avoids matches beside it.
            thing.worth = -kObstacleHitWorth;
        } else if (!isLarge && !field.IsEnabledAntenna() && !field.IsDisabledTrafficLight()) {
            return {.kind = Kind::Wall};
        }
        return thing;
    }

    std::vector<Point> TrackAhead(const FieldModel& vehicle, TargetType goal) const {
        const FinderHelper& finder = board_.FinderModule().Helper();
        std::vector<Point> track = List::Contains(TargetsInfo::kRailVehicles, goal)
                                       ? finder.FindRailPathForRailVehicle(vehicle)
                                       : finder.FindPathForRoadVehicle(vehicle, vehicle.Id());
        // Drops the part already travelled and keeps the vehicle's own cell as the first. If that
        // cell is not on the track, nothing remains and no lane is marked.
        track.erase(track.begin(), std::find(track.begin(), track.end(), vehicle.Position()));
        return track;
    }

    // What is right in front of the vehicle matters most.
    void MarkLane(const std::vector<Point>& lane) {
        // The weights go 1.4, 1.25, 1.1 and so on down to 0.6, which makes the first cells worth
        // 7, 6.25 and 5.5. Lanes that cross add up.
        float urgency = 1.4F;
        for (const Point cell : lane) {
            if (!board_.Model().Contains(cell)) continue;
            glance_.ground[Glance::IndexOf(cell)].lane += kLaneWorth * urgency;
            urgency = std::max(0.6F, urgency - 0.15F);
        }
    }

    void MarkLandingArea(const std::vector<Point>& area) {
        // An aircraft already standing there makes the area no lane, so nothing in it counts as
        // being in the way.
        const bool isTaken = List::Any(area, [this](Point cell) {
            const FieldModel* field = board_.GetField(cell);
            return field && (field->IsChopper() || field->IsSmallPlane() || field->IsBigPlane());
        });
        for (const Point cell : area) {
            if (!isTaken && board_.Model().Contains(cell)) glance_.ground[Glance::IndexOf(cell)].lane += kLaneWorth;
        }
    }

    void SpreadNearness() {
        for (const int cell : glance_.cells) {
            Glance::Thing& thing = glance_.things[cell];
            Glance::Ground& ground = glance_.ground[cell];
            const bool isInTheWay = ground.lane > 0 && (thing.kind == Kind::Car || thing.kind == Kind::Object);
            // Clearing a lane is worth extra: a goal's hit rises from 10 to 13. Things of no or
            // negative worth are left out, so a finished goal does not become attractive and an
            // enabled traffic light keeps its full penalty.
            if (isInTheWay && thing.worth > 0) thing.worth = Small(thing.worth + kObstacleHitWorth);
            if (isInTheWay || ground.hasSnow || ground.hasGrass || (thing.isGoal && thing.hits > 0))
                ground.nearness = 1;
        }
        // Each cell away keeps 0.6 of the nearness: 1, 0.6, 0.36. The values are updated in place,
        // so the forward sweep carries them on to cells later in the list and the backward sweep
        // to earlier ones.
        const auto takeFromNeighbours = [this](int cell) {
            float& nearness = glance_.ground[cell].nearness;
            for (const int side : Glance::kSides) {
                nearness = std::max(nearness, glance_.ground[cell + side].nearness * kNearnessPerCell);
            }
        };
        std::for_each(glance_.cells.begin(), glance_.cells.end(), takeFromNeighbours);
        std::for_each(glance_.cells.rbegin(), glance_.cells.rend(), takeFromNeighbours);
    }

    const BoardControllerBase& board_;
    Glance& glance_;
    std::vector<TargetType> openGoals_;
};

}  // namespace

Glance::Glance(const BoardControllerBase& board) {
    const Point size = board.Model().Dimension();
    // Checked before anything is stored, because IndexOf maps points onto a grid of fixed size.
    if (size.x > kLargestBoard.x || size.y > kLargestBoard.y) throw std::invalid_argument("the board is too large");
    Observer(board, *this).Look();
}

}  // namespace Levels
