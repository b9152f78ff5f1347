/*
 * Implements the editor's drawing tools: a tool's `Modify` receives a cell, changes its data in
 * place and returns false when it refuses. Tools that spread over several cells reach the
 * neighbours through the panel's board builder, and those whose result shows beyond the cell's own
 * data ask the panel to refresh or rebuild. Barriers tie cells together, a head with a length and
 * arm cells with a sign, so tools that put an object on a cell check for them first. Some tools
 * remember their last value and the cells they touched, so their result depends on earlier calls.
 * The factories at the end choose the class and its settings.
 */
#include "app/editor/modifiers.h"

#include <algorithm>

#include "app/editor/seeds.h"
#include "shared/enum_names.h"

namespace Vantor::Editor {
namespace {

constexpr int kMaxDirection = 4;
constexpr int kMaxBarrier = 8;
constexpr int kRaceFinish = 2756;
constexpr int kMaxTrackPiece = 6;

// Cycles through 1 to `max` and skips 0. With a maximum of 4, 0 gives 1, 3 gives 4 and 4 gives 1,
// so turning an object does not take its direction away.
int Next(int value, int max) {
    return value + 1 > max ? 1 : value + 1;
}

Direction NextDirection(Direction direction) {
    return static_cast<Direction>(Next(static_cast<int>(direction), kMaxDirection));
}

// Rows grow downwards, so `UP` subtracts from y. `NONE` returns the same point, which is why
// `Neighbour` has to reject it separately.
Point Step(Point point, Direction direction) {
    switch (direction) {
        case Direction::LEFT: return {point.x - 1, point.y};
        case Direction::DOWN: return {point.x, point.y + 1};
        case Direction::RIGHT: return {point.x + 1, point.y};
        case Direction::UP: return {point.x, point.y - 1};
        case Direction::NONE: break;
    }
    return point;
}

// Statuses are stored by enum name, and a name is added only if it is not in the list yet.
void AddStatus(FieldData& cell, CarStateTypes state) {
    auto& list = cell.objectData.status;
    const std::string name = EnumName(state);
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

void RemoveStatus(FieldData& cell, CarStateTypes state) {
    std::erase(cell.objectData.status, EnumName(state));
}

void ToggleStatus(FieldData& cell, CarStateTypes state) {
    if (cell.HasStatus(state)) {
        RemoveStatus(cell, state);
    } else {
        AddStatus(cell, state);
    }
}

// Takes off only the two random marks; this function leaves the other statuses in the list alone.
void RemoveBaseCarStatuses(FieldData& cell) {
    RemoveStatus(cell, CarStateTypes::RANDOM_COLOR);
    RemoveStatus(cell, CarStateTypes::RANDOM_DIRECTION);
}

void ClearStakeAndPole(FieldData& cell) {
    cell.objectData.color = FieldColor::None;
    cell.objectData.stake = 0;
    cell.objectData.pole = 0;
}

// Resets the whole ground record, so the object id, the value and the runway direction go
// together.
void ClearTileTarget(FieldData& cell) {
    cell.tileData = {};
}

// Clears this one cell. For a head, call `RemoveBarriers` first: it finds the arm by the direction
// that is wiped here.
void RemoveBarrier(FieldData& cell) {
    cell.objectData.barrier = 0;
    cell.objectData.direction = Direction::NONE;
}

class BaseModifier : public IModifiable {
protected:
    explicit BaseModifier(IBoardPanel& grid) : grid_(grid) {}

    BoardDataBuilder& Builder() const { return grid_.Builder(); }

    /// The board's cell next to this one, or null.
    Cell Neighbour(const FieldData& cell, Direction direction) const {
        const Point next = Step(cell.Position(), direction);
        // `NONE` would yield the cell itself as its own neighbour, and `Contains` is asked before
        // `GetField`, so that a point off the board gives null.
        return direction != Direction::NONE && Builder().Contains(next) ? Builder().GetField(next) : nullptr;
    }

    /// Clears the arm cells that follow a head; the head stays as it is.
    void RemoveBarriers(const FieldData& head) const {
        const Direction direction = head.objectData.direction;
        const FieldData* current = &head;
        // The walk ends at the longest possible arm or at the first cell that is not an arm cell
        // facing the same way, so a barrier that crosses or follows this one is left standing.
        for (int walked = 0; walked < kMaxBarrier; ++walked) {
            const Cell next = Neighbour(*current, direction);
            if (!next || next->objectData.direction != direction || next->objectData.barrier != kBarrierSign) return;
            RemoveBarrier(*next);
            current = next.get();
        }
    }

    /// Placing anything on a barrier's head takes the whole barrier away first. True for an arm cell, which the
    /// tools that check barriers refuse.
    bool CheckBarrier(FieldData& cell) const {
        // The arm goes before the head, because the head's direction leads to it.
        if (cell.IsBarrierBase()) {
            RemoveBarriers(cell);
            RemoveBarrier(cell);
            grid_.ExecuteAction(BoardPanelAction::REFRESH);
        }
        // A head has been reset to 0 by now, so the calling tool may go on; what is still above 0
        // is an arm cell.
        return cell.objectData.barrier > 0;
    }

    // Held by reference, so the panel must outlive its tools.
    IBoardPanel& grid_;
};

// Edits either the cell's sign or its arrow. Repeated clicks on one cell step through the
// directions and then remove it, and a click on a bare cell repeats the direction used last.
class ArrowModifier final : public BaseModifier {
public:
    ArrowModifier(IBoardPanel& grid, bool sign) : BaseModifier(grid), sign_(sign) {}

    bool Modify(const Cell& cell) override {
        Direction& value = sign_ ? cell->sign : cell->arrow;
        // Unlike `NextDirection`, this cycle passes through 0: a value of 3 becomes 4, and 4
        // becomes 0, which removes the arrow.
        value = value != Direction::NONE ? static_cast<Direction>((static_cast<int>(value) + 1) % (kMaxDirection + 1))
                                         : last_;
        // After a removal the memory falls back to `LEFT`, so the next bare cell does not start
        // with `NONE`.
        last_ = value != Direction::NONE ? value : Direction::LEFT;
        if (sign_) grid_.ExecuteAction(BoardPanelAction::REFRESH);
        return true;
    }

private:
    bool sign_;
    Direction last_ = Direction::LEFT;
};

// Each click on a head asks for one more arm cell, and a click at the full length of 8 removes the
// barrier. Arm cells and cells off the board are refused.
class BarrierModifier final : public BaseModifier {
public:
    BarrierModifier(IBoardPanel& grid, Direction direction) : BaseModifier(grid), direction_(direction) {}

    bool Modify(const Cell& cell) override {
        FieldObjectData& object = cell->objectData;
        if (object.barrier == kBarrierSign || !Builder().Contains(cell)) return false;
        // The old arm is taken up before the direction changes, since it is found by the stored
        // one. A head that points right and is clicked with the downward tool is then laid out
        // anew, downwards.
        if (object.barrier >= 1) RemoveBarriers(*cell);
        if (object.barrier >= kMaxBarrier) {
            RemoveBarrier(*cell);
        } else {
            cell->ClearTarget();
            object.direction = direction_;
            object.status.clear();
            ++object.barrier;
            // Comes after the increment, because the new length tells how many arm cells to lay.
            AddBarriers(*cell);
        }
        ClearStakeAndPole(*cell);
        grid_.ExecuteAction(BoardPanelAction::REFRESH);
        return true;
    }

private:
    // A head at the board's edge keeps the length it was given.
    void AddBarriers(FieldData& head) const {
        // Counts the arm cells still to lay. If a length of 3 meets an obstacle at the second
        // cell, `count` is 2 there and the head's length drops to 1, matching the one cell laid.
        int count = head.objectData.barrier;
        const FieldData* current = &head;
        while (count > 0) {
            const Cell next = Neighbour(*current, direction_);
            if (!next) return;
            // Only an empty cell without a barrier can become part of the arm, so placed objects
            // are not overwritten.
            if (next->objectData.barrier != 0 || !next->IsTypeOf(FieldType::Empty)) {
                head.objectData.barrier -= count;
                return;
            }
            next->objectData.barrier = kBarrierSign;
            next->objectData.direction = direction_;
            --count;
            current = next.get();
        }
    }

    Direction direction_;
};

// Clicks step the number of cones through 1, 2, 3 and back to none.
class StakeModifier final : public BaseModifier {
public:
    StakeModifier(IBoardPanel& grid, FieldColor color) : BaseModifier(grid), color_(color) {}

    bool Modify(const Cell& cell) override {
        if (CheckBarrier(*cell)) return false;
        FieldObjectData& object = cell->objectData;
        object.status.clear();
        object.direction = Direction::NONE;
        object.pole = 0;  // or the cell would keep an antenna under the cones
        object.stake = (object.stake + 1) % 4;
        if (object.stake != 0) {
            // While cones stand, the cell is a blocker with object id 0; the cones themselves are
            // held in `stake`.
            cell->SetTarget(0, 0, FieldType::Blocker);
        } else {
            cell->ClearTarget();
        }
        object.color = object.stake != 0 ? color_ : FieldColor::None;
        return true;
    }

private:
    FieldColor color_;
};

// Works as a switch: an occupied cell is only cleared, whatever stood there, and it takes a second
// click to place the pole.
class PoleModifier final : public BaseModifier {
public:
    PoleModifier(IBoardPanel& grid, int pole) : BaseModifier(grid), pole_(pole) {}

    bool Modify(const Cell& cell) override {
        if (CheckBarrier(*cell)) return false;
        FieldObjectData& object = cell->objectData;
        object.status.clear();
        object.direction = Direction::NONE;
        // Cones left under a pole would be stored, and drawn, as cones.
        object.stake = 0;
        object.color = FieldColor::None;
        if (cell->IsTargetSet()) {
            cell->ClearTarget();
            object.pole = 0;
        } else {
            cell->SetTarget(0, 0, FieldType::Blocker);
            object.pole = pole_;
        }
        return true;
    }

private:
    int pole_;
};

class StopModifier final : public BaseModifier {
public:
    StopModifier(IBoardPanel& grid, StopState stop) : BaseModifier(grid), stop_(stop) {}

    bool Modify(const Cell& cell) override {
        // A click with the state the cell already has removes it; a different state replaces it.
        cell->stop = cell->stop == stop_ ? StopState::None : stop_;
        return true;
    }

private:
    StopState stop_;
};

class StateModifier final : public BaseModifier {
public:
    StateModifier(IBoardPanel& grid, CarStateTypes state) : BaseModifier(grid), state_(state) {}

    bool Modify(const Cell& cell) override {
        // Rollers accept the states other than `BLOCKED` and `TARRED`, while cars and targets
        // accept whichever one the tool carries.
        const bool roller =
            cell->IsTypeOf(FieldType::Roller) && state_ != CarStateTypes::BLOCKED && state_ != CarStateTypes::TARRED;
        if (!cell->IsTypeOf(FieldType::Car) && !cell->IsTypeOf(FieldType::Target) && !roller) return false;
        ToggleStatus(*cell, state_);
        return true;
    }

private:
    CarStateTypes state_;
};

class TarpaulinColorModifier final : public BaseModifier {
public:
    TarpaulinColorModifier(IBoardPanel& grid, FieldColor color) : BaseModifier(grid), color_(color) {}

    bool Modify(const Cell& cell) override {
        if (!cell->IsTypeOf(FieldType::Car) && !cell->IsTypeOf(FieldType::Target) &&
            !cell->IsTypeOf(FieldType::Roller)) {
            return false;
        }
        // The colour is written on each accepted click, also on the one that takes the tarpaulin
        // off, so the status and not the colour tells whether the cell is covered.
        cell->objectData.tarpaulin = color_;
        ToggleStatus(*cell, CarStateTypes::TARPAULIN);
        return true;
    }

private:
    FieldColor color_;
};

// Steps a car through its blocked levels. From an unblocked car with `block` at 0, the first click
// adds the status, the second and third raise `block` to 1 and 2, and the fourth removes the
// status and resets `block` to 0.
class BlockedStateModifier final : public BaseModifier {
public:
    explicit BlockedStateModifier(IBoardPanel& grid) : BaseModifier(grid) {}

    bool Modify(const Cell& cell) override {
        if (!cell->IsTypeOf(FieldType::Car)) return false;
        FieldObjectData& object = cell->objectData;
        if (!cell->HasStatus(CarStateTypes::BLOCKED)) {
            AddStatus(*cell, CarStateTypes::BLOCKED);
        } else if (++object.block > 2) {
            RemoveStatus(*cell, CarStateTypes::BLOCKED);
            object.block = 0;
        }
        return true;
    }
};

// Switches a random car on or off; the states given to the tool decide what is random about it.
class RandomCarModifier final : public BaseModifier {
public:
    RandomCarModifier(IBoardPanel& grid, std::vector<CarStateTypes> states, int objectId)
        : BaseModifier(grid), states_(std::move(states)), objectId_(objectId) {}

    bool Modify(const Cell& cell) override {
        if (CheckBarrier(*cell)) return false;
        ClearStakeAndPole(*cell);
        // Old random marks go before the new ones are added, so a car placed with one tool does
        // not keep the marks of another.
        RemoveBaseCarStatuses(*cell);
        cell->objectData.direction = Direction::NONE;
        if (cell->IsTargetSet()) {
            cell->ClearTarget();
        } else {
            cell->SetTarget(objectId_, 0, FieldType::Car);
            for (const CarStateTypes state : states_) {
                // `NONE` may fill a place in the list and is not stored as a status.
                if (state != CarStateTypes::NONE) AddStatus(*cell, state);
            }
        }
        return true;
    }

private:
    std::vector<CarStateTypes> states_;
    int objectId_;
};

// Sets which car a random one starts as, and refuses other cells. It leaves the object itself
// alone, so it needs none of the barrier checks.
class SeedCarModifier final : public IModifiable {
public:
    SeedCarModifier(IBoardPanel& grid, Gameplay::Car car) : grid_(grid), car_(car) {}

    bool Modify(const Cell& cell) override {
        if (!IsRandomCar(*cell)) return false;
        // Each click also turns the seed to the next direction, so clicking again with the same
        // car goes through all four.
        cell->SetSeed(car_.id, std::string(car_.asset), NextDirection(cell->seedDirection));
        // The finder may be null. It is told only after the seed has been stored, so it finds the
        // new values in the cell.
        if (SeedFinder* finder = grid_.GetSeedFinder()) finder->OnFieldUpdated(cell);
        return true;
    }

private:
    IBoardPanel& grid_;
    Gameplay::Car car_;
};

class TileGoalModifier final : public BaseModifier {
public:
    TileGoalModifier(IBoardPanel& grid, int objectId) : BaseModifier(grid), objectId_(objectId) {}

    bool Modify(const Cell& cell) override {
        // Ground that is already marked is cleared, even when it belongs to another object; a
        // further click then places this one.
        if (cell->IsTileTargetSet()) {
            ClearTileTarget(*cell);
        } else {
            cell->SetTileTarget(objectId_, 1);
        }
        return true;
    }

private:
    int objectId_;
};

// Lays track pieces numbered 1 to 6, with 0 for no piece. It remembers the last piece, so a
// stretch of equal pieces takes one click per cell.
class RailRoadModifier final : public BaseModifier {
public:
    RailRoadModifier(IBoardPanel& grid, int objectId) : BaseModifier(grid), objectId_(objectId) {}

    bool Modify(const Cell& cell) override {
        const int owner = cell->tileData.objectId;
        // Ground of another object is only cleared, and `lastPiece_` stays, so the next click on
        // this cell can lay that piece.
        if (owner != 0 && owner != objectId_) {
            Clear(cell);
            return true;
        }
        // An untouched cell without a piece takes the last piece; otherwise the cell's own value
        // moves on by one. After a 3 was laid elsewhere, the first click here gives 3, the second
        // 4, and a click on 6 gives 0 and clears the cell.
        const bool fresh = lastPiece_ != 0 && !Touched(cell) && cell->tileData.target == 0;
        const int piece = fresh ? lastPiece_ : (cell->tileData.target + 1) % (kMaxTrackPiece + 1);
        if (piece != 0) {
            cell->SetTileTarget(objectId_, piece);
            if (!Touched(cell)) touched_.push_back(cell);
        } else {
            Clear(cell);
        }
        // After a clearing this is 0, which turns off the repeat, and the next empty cell begins
        // with piece 1.
        lastPiece_ = piece;
        return true;
    }

private:
    bool Touched(const Cell& cell) const { return std::find(touched_.begin(), touched_.end(), cell) != touched_.end(); }

    void Clear(const Cell& cell) {
        ClearTileTarget(*cell);
        // A cleared cell is forgotten, so it counts as untouched the next time.
        std::erase(touched_, cell);
    }

    int objectId_;
    std::vector<Cell> touched_;
    int lastPiece_ = 1;
};

// Switches a target that has no direction on or off. The number of hits is stored as the cell's
// target count, and a colour is optional.
class BollardModifier final : public BaseModifier {
public:
    BollardModifier(IBoardPanel& grid, int objectId, int hits, std::optional<FieldColor> color = std::nullopt)
        : BaseModifier(grid), objectId_(objectId), hits_(hits), color_(color) {}

    bool Modify(const Cell& cell) override {
        if (CheckBarrier(*cell)) return false;
        ClearStakeAndPole(*cell);
        if (cell->IsTargetSet()) {
            cell->ClearTarget();
        } else {
            cell->SetTarget(objectId_, hits_, FieldType::Target);
        }
        cell->objectData.direction = Direction::NONE;
        if (color_) cell->objectData.color = *color_;  // kept after clearing too
        RemoveBaseCarStatuses(*cell);
        return true;
    }

private:
    int objectId_;
    int hits_;
    std::optional<FieldColor> color_;
};

// A new object on an empty cell takes the direction of the last cell this tool touched; a cell it placed, or one
// holding the same object, turns to the next direction; another object that already faces somewhere keeps that.
class RotatableModifier : public BaseModifier {
public:
    RotatableModifier(IBoardPanel& grid, int objectId) : BaseModifier(grid), objectId_(objectId) {}

    bool Modify(const Cell& cell) override {
        CheckRotation(cell);
        return true;
    }

protected:
    void CheckRotation(const Cell& cell) {
        Direction& direction = cell->objectData.direction;
        const bool touched = std::find(touched_.begin(), touched_.end(), cell) != touched_.end();
        // Decides between turning and keeping: an object of another kind that already faces
        // somewhere, on a cell this tool has not touched, keeps its direction.
        if (touched || cell->objectData.objectId == objectId_ || direction == Direction::NONE) {
            direction = NextDirection(direction);
            // An empty cell drops the step just made and takes the remembered direction instead,
            // so a row of new objects faces the same way.
            if (cell->IsTypeOf(FieldType::Empty)) direction = last_;
        }
        // A direction that was kept is remembered too: after a click on a foreign object facing
        // down, the next new object on an untouched empty cell faces down.
        last_ = direction;
        if (!touched) touched_.push_back(cell);
    }

    int objectId_;

private:
    // Nothing is taken out again, so a cell counts as touched for as long as the tool object
    // lives.
    std::vector<Cell> touched_;
    Direction last_ = Direction::LEFT;
};

// Places an object that has a direction, and turns it when the same cell is clicked again; it does
// not remove anything but a barrier's parts and the old cones or pole. With a car it also sets the
// colour and the states.
class VehicleModifier final : public RotatableModifier {
public:
    VehicleModifier(IBoardPanel& grid, int objectId, FieldType type, int target,
                    std::optional<Gameplay::Car> car = std::nullopt, std::vector<CarStateTypes> states = {})
        : RotatableModifier(grid, objectId), type_(type), target_(target), car_(car), states_(std::move(states)) {}

    bool Modify(const Cell& cell) override {
        if (CheckBarrier(*cell)) return false;
        // Must come before `SetTarget`, because it compares the object id and type that the cell
        // had before this click.
        CheckRotation(cell);
        ClearStakeAndPole(*cell);
        cell->SetTarget(objectId_, target_, type_);
        // Comes before the states are added, since those may include the very marks removed here.
        RemoveBaseCarStatuses(*cell);
        if (car_) {
            cell->objectData.color = car_->color;
            for (const CarStateTypes state : states_) {
                if (state != CarStateTypes::NONE) AddStatus(*cell, state);
            }
        }
        return true;
    }

private:
    FieldType type_;
    int target_;
    std::optional<Gameplay::Car> car_;
    std::vector<CarStateTypes> states_;
};

class RaceroadFinishModifier final : public RotatableModifier {
public:
    RaceroadFinishModifier(IBoardPanel& grid, int objectId, int value)
        : RotatableModifier(grid, objectId), value_(value) {}

    bool Modify(const Cell& cell) override {
        // The stored value is the base plus the tool's own value: a value of 1 gives 2757.
        cell->SetTileTarget(objectId_, kRaceFinish + value_);
        // Turns the ground's direction, not the object's, which is why `CheckRotation` is not used
        // here.
        cell->tileData.runwayDirection = NextDirection(cell->tileData.runwayDirection);
        return true;
    }

private:
    int value_;
};

class FieldModifier final : public BaseModifier {
public:
    explicit FieldModifier(IBoardPanel& grid) : BaseModifier(grid) {}

    bool Modify(const Cell& cell) override {
        if (Builder().Contains(cell)) {
            // Taking a barrier's head off the board removes its arm as well, while an arm cell
            // cannot be removed on its own.
            if (CheckBarrier(*cell)) return false;
            Builder().RemoveField(cell);
        } else {
            Builder().AddField(cell);
        }
        return true;
    }
};

// Shapes of several cells are placed and removed from the clicked cell: a fountain's middle, a silo's top-left cell.
class ObstacleModifier final : public BaseModifier {
public:
    enum class Shape { Single, HorizontalFountain, VerticalFountain, Silo };

    ObstacleModifier(IBoardPanel& grid, Gameplay::Blocker blocker, Shape shape)
        : BaseModifier(grid), blocker_(std::move(blocker)), shape_(shape) {}

    bool Modify(const Cell& cell) override {
        // Refusal comes before any part of the shape is written.
        if (CheckBarrier(*cell) || Overlaps(*cell)) return false;
        // Both answers are read before the cell is wiped: `IsAnchor` needs the direction that is
        // reset a few lines below.
        const bool clear = cell->IsTargetSet();
        const bool anchor = IsAnchor(*cell);
        ClearStakeAndPole(*cell);
        cell->objectData.status.clear();
        cell->objectData.direction = Direction::NONE;
        if (clear) {
            cell->ClearTarget();
        } else {
            cell->SetTarget(blocker_.id, 0, FieldType::Blocker);
        }
        // Placing writes every part and removing from the anchor clears every part. With an
        // unrelated object on the cell, only the cell's own mark is reset.
        if (!clear || anchor) {
            SetParts(*cell, clear);
        } else if (shape_ != Shape::Single) {
            // Another object was here: its neighbours belong to their own shapes.
            cell->objectData.obstacle = 0;
        }
        grid_.ExecuteAction(BoardPanelAction::CREATE_FROM_DATA);
        return true;
    }

private:
    struct Part {
        Point offset;
        int obstacle;
    };

    bool Fountain() const { return shape_ == Shape::HorizontalFountain || shape_ == Shape::VerticalFountain; }
    Point Axis() const { return shape_ == Shape::VerticalFountain ? Point{0, 1} : Point{1, 0}; }
    Direction AxisDirection() const { return shape_ == Shape::VerticalFountain ? Direction::DOWN : Direction::RIGHT; }

    // Offsets are counted from the clicked cell. A horizontal fountain at (5, 5) puts 1 at (4, 5),
    // 3 at (5, 5) and 2 at (6, 5); a silo at (2, 2) puts 4 there, 1 at (3, 2), 3 at (2, 3) and 2
    // at (3, 3). A single blocker has no parts, so `SetParts` does nothing for it.
    std::vector<Part> Parts() const {
        if (Fountain()) return {{{-Axis().x, -Axis().y}, 1}, {{0, 0}, 3}, {Axis(), 2}};
        if (shape_ == Shape::Silo) return {{{0, 0}, 4}, {{1, 0}, 1}, {{0, 1}, 3}, {{1, 1}, 2}};
        return {};
    }

    int ObstacleAt(Point point) const { return Builder().GetField(point)->objectData.obstacle; }

    bool IsAnchor(const FieldData& cell) const {
        const FieldObjectData& object = cell.objectData;
        // The mark 3 alone is not enough, because a silo's lower left cell has it too; the
        // direction also tells a horizontal fountain from a vertical one.
        if (Fountain()) return object.obstacle == 3 && object.direction == AxisDirection();
        return shape_ == Shape::Silo && object.obstacle == 4;
    }

    bool Overlaps(const FieldData& cell) const {
        const Point at = cell.Position();
        const int own = cell.objectData.obstacle;
        if (Fountain()) {
            // Refuses a middle directly beside a cell marked 3 along the axis, and a click on an
            // end cell.
            return ObstacleAt(at + Axis()) == 3 || ObstacleAt({at.x - Axis().x, at.y - Axis().y}) == 3 || own == 1 ||
                   own == 2;
        }
        if (shape_ == Shape::Silo) {
            // Looks at the three other cells the silo would cover for the anchor of another one,
            // and refuses a click on a part that is not the anchor.
            return ObstacleAt({at.x, at.y + 1}) == 4 || ObstacleAt({at.x + 1, at.y}) == 4 ||
                   ObstacleAt({at.x + 1, at.y + 1}) == 4 || (own >= 1 && own <= 3);
        }
        return false;
    }

    void SetParts(FieldData& cell, bool clear) const {
        for (const Part& part : Parts()) {
            const Point at = cell.Position() + part.offset;
            // The clicked cell is already at hand, so only the neighbours are looked up.
            const Cell target = part.offset == Point{0, 0} ? nullptr : Builder().GetField(at);
            FieldObjectData& object = target ? target->objectData : cell.objectData;
            object.obstacle = clear ? 0 : part.obstacle;
            // Only fountains mark their parts with a direction; a silo leaves the direction of its
            // neighbours as it is.
            if (Fountain()) object.direction = clear ? Direction::NONE : AxisDirection();
        }
    }

    Gameplay::Blocker blocker_;
    Shape shape_;
};

/// Rows of a shape painted on the ground: each row's first values, then the middle ones repeated, then its last.
struct PatternRow {
    std::vector<int> start;
    std::vector<int> middle;
    std::vector<int> end;
};

// Paints rectangles of numbered ground pieces for the tools below. Each of them describes its rows
// as patterns and says which way length and width run.
class GroundShapeModifier : public BaseModifier {
protected:
    GroundShapeModifier(IBoardPanel& grid, int objectId) : BaseModifier(grid), objectId_(objectId) {}

    /// Clicking a placed shape removes its area counted from the clicked cell.
    void Paint(const FieldData& clicked, int length, int width, Point lengthStep, Point widthStep,
               const std::vector<PatternRow>& rows) const {
        // Decided once, before painting: the clicked cell is the first to change, and all the
        // others have to follow the same choice.
        const bool clear = clicked.IsTileTargetSet();
        for (int w = 0; w < width; ++w) {
            const PatternRow& row = rows.at(w);
            std::vector<int> parts = row.start;
            const auto middle = static_cast<int>(length - row.start.size() - row.end.size());
            // Start {1}, middle {2, 1} and no end at length 4 give 1, 2, 1, 2. When start and end
            // already fill the length, the loop does not run, so `middle` may be empty only then.
            for (int i = 0; i < middle; ++i) parts.push_back(row.middle.at(i % row.middle.size()));
            parts.insert(parts.end(), row.end.begin(), row.end.end());
            for (int k = 0; k < length; ++k) {
                // With length running down and width to the right, k = 2 and w = 1 is the cell one
                // to the right of the clicked one and two below it.
                const Point at =
                    clicked.Position() + Point{k * lengthStep.x + w * widthStep.x, k * lengthStep.y + w * widthStep.y};
                const Cell cell = Builder().GetField(at);
                if (clear) {
                    ClearTileTarget(*cell);
                } else {
                    cell->SetTileTarget(objectId_, parts.at(k));
                }
            }
        }
    }

    int objectId_;
};

class ChopperModifier final : public GroundShapeModifier {
public:
    ChopperModifier(IBoardPanel& grid, int objectId) : GroundShapeModifier(grid, objectId) {}

    bool Modify(const Cell& cell) override {
        // Covers two by two cells with the clicked one at the top left: 1 and 2 above, 3 and 4
        // below.
        Paint(*cell, 2, 2, {1, 0}, {0, 1}, {{{1, 2}, {}, {}}, {{3, 4}, {}, {}}});
        grid_.ExecuteAction(BoardPanelAction::CREATE_FROM_DATA);
        return true;
    }
};

// Lays or removes a runway that starts at the clicked cell. The pieces come from `Paint`;
// afterwards the first cell is changed to hold the length, from which the whole runway can be
// measured.
class RunwayModifier final : public GroundShapeModifier {
public:
    RunwayModifier(IBoardPanel& grid, int objectId, bool big, bool vertical, int length)
        : GroundShapeModifier(grid, objectId), big_(big), vertical_(vertical), length_(length) {}

    bool Modify(const Cell& cell) override {
        const int width = big_ ? 2 : 1;
        std::vector<PatternRow> rows;
        if (!big_) {
            // At length 4 a narrow vertical runway reads 1, 2, 1, 2 and a horizontal one 1, 2, 2,
            // 2.
            rows = {vertical_ ? PatternRow{{1}, {2, 1}, {}} : PatternRow{{1}, {2}, {}}};
        } else if (vertical_) {
            // At length 4 the left column reads 1, 1, 1, 3 and the right one 2, 2, 2, 4.
            rows = {{{}, {1}, {3}}, {{}, {2}, {4}}};
        } else {
            rows = {{{1}, {2}, {}}, {{3}, {4}, {}}};
        }
        const Point along = vertical_ ? Point{0, 1} : Point{1, 0};
        const Point across = vertical_ ? Point{1, 0} : Point{0, 1};
        Paint(*cell, length_, width, along, across, rows);
        TileObjectData& tile = cell->tileData;
        // Painting has left piece 1 in the clicked cell, which now becomes the length; after a
        // removal the value is 0.
        tile.target = tile.target == 1 ? length_ : 0;
        if (cell->IsTileTargetSet()) {
            if (vertical_) {
                for (int i = 0; i < width; ++i) {
                    // Starts at 1 to leave out the top row: at length 3 the rows 1 and 2 of each
                    // column are marked.
                    for (int j = 1; j < tile.target; ++j) {
                        Builder().GetField(cell->Position() + Point{i, j})->tileData.runwayDirection =
                            static_cast<Direction>(kVerticalRunway);
                    }
                }
            }
            // The first cell gets a real direction, which sets it apart from the marked cells
            // below.
            tile.runwayDirection = vertical_ ? Direction::DOWN : Direction::RIGHT;
        }
        grid_.ExecuteAction(BoardPanelAction::REFRESH);
        return true;
    }

    /// Marks the cells of a vertical runway below its first one.
    static constexpr int kVerticalRunway = 10;

private:
    bool big_;
    bool vertical_;
    int length_;
};

}  // namespace

namespace Tools {

// As with the other factories here, each call makes a new tool with a fresh memory, so the
// remembered directions and touched cells last only as long as the same tool is kept in use.
Tool Arrow(IBoardPanel& grid) {
    return std::make_shared<ArrowModifier>(grid, false);
}

Tool Sign(IBoardPanel& grid) {
    return std::make_shared<ArrowModifier>(grid, true);
}

Tool Barrier(IBoardPanel& grid, Direction direction) {
    return std::make_shared<BarrierModifier>(grid, direction);
}

Tool Stake(IBoardPanel& grid, FieldColor color) {
    return std::make_shared<StakeModifier>(grid, color);
}

Tool Pole(IBoardPanel& grid, int pole) {
    return std::make_shared<PoleModifier>(grid, pole);
}

Tool Stop(IBoardPanel& grid, StopState stop) {
    return std::make_shared<StopModifier>(grid, stop);
}

Tool State(IBoardPanel& grid, CarStateTypes state) {
    return std::make_shared<StateModifier>(grid, state);
}

Tool Tarpaulin(IBoardPanel& grid, FieldColor color) {
    return std::make_shared<TarpaulinColorModifier>(grid, color);
}

Tool Blocked(IBoardPanel& grid) {
    return std::make_shared<BlockedStateModifier>(grid);
}

Tool RandomCar(IBoardPanel& grid, std::vector<CarStateTypes> states, int objectId) {
    return std::make_shared<RandomCarModifier>(grid, std::move(states), objectId);
}

Tool SeedCar(IBoardPanel& grid, Gameplay::Car car) {
    return std::make_shared<SeedCarModifier>(grid, car);
}

// The car's own id serves as the object id, and the target count is 0 because a plain car is not a
// goal.
Tool Car(IBoardPanel& grid, std::vector<CarStateTypes> states, Gameplay::Car car) {
    return std::make_shared<VehicleModifier>(grid, car.id, FieldType::Car, 0, car, std::move(states));
}

Tool TileGoal(IBoardPanel& grid, int objectId) {
    return std::make_shared<TileGoalModifier>(grid, objectId);
}

Tool Track(IBoardPanel& grid, int objectId) {
    return std::make_shared<RailRoadModifier>(grid, objectId);
}

Tool RaceFinish(IBoardPanel& grid, int objectId, int value) {
    return std::make_shared<RaceroadFinishModifier>(grid, objectId, value);
}

Tool Bollard(IBoardPanel& grid, int objectId, int hits) {
    return std::make_shared<BollardModifier>(grid, objectId, hits);
}

// A bollard of one hit with a colour; the same class serves both.
Tool ColorTarget(IBoardPanel& grid, int objectId, FieldColor color) {
    return std::make_shared<BollardModifier>(grid, objectId, 1, color);
}

Tool Turn(IBoardPanel& grid, int objectId) {
    return std::make_shared<RotatableModifier>(grid, objectId);
}

// Passes no car, so the object gets neither a colour nor extra states.
Tool Vehicle(IBoardPanel& grid, int objectId, FieldType type, int target) {
    return std::make_shared<VehicleModifier>(grid, objectId, type, target);
}

Tool Field(IBoardPanel& grid) {
    return std::make_shared<FieldModifier>(grid);
}

Tool Blocker(IBoardPanel& grid, const Gameplay::Blocker& blocker) {
    using Shape = ObstacleModifier::Shape;
    const Blockers type = blocker.Type();
    // Only these three types cover several cells; every other blocker takes just the clicked one.
    const Shape shape = type == Blockers::FountainHorizontal ? Shape::HorizontalFountain
                        : type == Blockers::FountainVertical ? Shape::VerticalFountain
                        : type == Blockers::Silo             ? Shape::Silo
                                                             : Shape::Single;
    return std::make_shared<ObstacleModifier>(grid, blocker, shape);
}

Tool ChopperLanding(IBoardPanel& grid, int objectId) {
    return std::make_shared<ChopperModifier>(grid, objectId);
}

Tool Runway(IBoardPanel& grid, int objectId, bool big, bool vertical, int length) {
    return std::make_shared<RunwayModifier>(grid, objectId, big, vertical, length);
}

// Chooses the tool that places a given goal. The result is null for the planes and for
// `Unsupported`, so a caller has to check it.
Tool ForTarget(IBoardPanel& grid, const Gameplay::Target& target) {
    const int id = target.id;
    switch (target.type) {
        case TargetType::Ambulance:
        case TargetType::Train:
        case TargetType::Tram:
        case TargetType::Taxi:
        case TargetType::Rally:
        case TargetType::Race: return Vehicle(grid, id, FieldType::Target);
        // The 2 becomes the target count of the placed cell; the vehicles above use the default of
        // the declaration.
        case TargetType::TowTruck: return Vehicle(grid, id, FieldType::Target, 2);
        case TargetType::Snow:
        case TargetType::Grass: return TileGoal(grid, id);
        case TargetType::Chopper: return ChopperLanding(grid, id);
        // The last argument is the number of hits, from 4 here down to 1 for a bin.
        case TargetType::Wreck: return Bollard(grid, id, 4);
        case TargetType::Balloon: return Bollard(grid, id, 3);
        case TargetType::Tire: return Bollard(grid, id, 2);
        case TargetType::Bin: return Bollard(grid, id, 1);
        // This tool only turns what is on a cell; it does not place or remove an object.
        case TargetType::Empty: return Turn(grid, id);
        case TargetType::Blue: return ColorTarget(grid, id, FieldColor::Blue);
        case TargetType::Green: return ColorTarget(grid, id, FieldColor::Green);
        case TargetType::Orange: return ColorTarget(grid, id, FieldColor::Orange);
        case TargetType::Red: return ColorTarget(grid, id, FieldColor::Red);
        case TargetType::Violet: return ColorTarget(grid, id, FieldColor::Violet);
        case TargetType::Yellow: return ColorTarget(grid, id, FieldColor::Yellow);
        case TargetType::SmallPlane:
        case TargetType::BigPlane:
        case TargetType::Unsupported: break;
    }
    return nullptr;
}

}  // namespace Tools

}  // namespace Vantor::Editor
