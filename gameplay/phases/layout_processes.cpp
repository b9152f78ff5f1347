/*
 * Settles the cars and directions that a level leaves random, from one seed. A layout seed is
 * applied in a single pass, while a number seed runs the colour process and then the direction
 * process. Colours are found by putting a car on the field and asking the finder whether it makes
 * a match. The result depends on the order of fields, shuffles and draws, so adding, dropping or
 * moving a draw changes the layouts that existing number seeds give.
 */
#include "gameplay/phases/layout_processes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/board_seed.h"
#include "gameplay/phases/move_order.h"
#include "gameplay/rules/board_controller_base.h"

namespace Jastrel::Gameplay {
namespace {

// The bound of the draw that keys each shuffle. Another value can change the layout of a number
// seed.
constexpr int kShuffleKeys = 500;

FieldList FieldsInState(const BoardControllerBase& controller, CarStateTypes state) {
    return controller.FinderModule().FindFields([state](const FieldModel& field) { return field.HasState(state); });
}

void GiveCar(BoardControllerBase& controller, FieldModel& field, int carId) {
    // An id is checked only when it is tried, so earlier fields may already have their cars when
    // this throws.
    const Car* car = GameplayPrefabUtils::Car(carId);
    if (!car) {
        throw std::invalid_argument(fmt::format("The level's car pool names the unknown car {}", carId));
    }
    field.ResolveRandomCar(*car);
    controller.ModelCreator().OverrideAsset(field, std::string(car->asset));
}

// Left wins over the vertical, and the vertical down over right: from (2, 2), the cell (1, 3)
// gives LEFT and (3, 3) gives DOWN. Equal points give UP. For the corner (0, 0), a car at (3, 2)
// faces LEFT and one at (0, 2) faces UP.
Direction DirectionTowards(Point from, Point to) {
    if (to.x < from.x) {
        return Direction::LEFT;
    }
    if (from.y < to.y) {
        return Direction::DOWN;
    }
    return from.x < to.x ? Direction::RIGHT : Direction::UP;
}

}  // namespace

void ApplyBoardSeed(BoardControllerBase& controller, const CarRandomness& pools, std::string_view seed) {
    if (IsLayoutSeed(seed)) {
        CarColorAndDirectionProcess(controller, std::string(seed)).Process();
        return;
    }
    const int number = ParseNumberSeed(seed);
    RandomizeColorProcess(pools, controller, number).Process();
    // This process starts its own generator from the same number, so the draws spent on colours do
    // not shift those for directions.
    RandomizeDirectionProcess(controller, number).Process();
}

CarColorAndDirectionProcess::CarColorAndDirectionProcess(BoardControllerBase& controller, std::string seed)
    : controller_(controller), seed_(std::move(seed)) {}

void CarColorAndDirectionProcess::Process() {
    const FieldList fields = controller_.FinderModule().FindFields([](const FieldModel& field) {
        return field.HasState(CarStateTypes::RANDOM_COLOR) || field.HasState(CarStateTypes::RANDOM_DIRECTION);
    });
    // The whole seed is checked before the first field changes. Each field takes one pair of
    // digits, even if only its colour or only its direction is random: three fields need six
    // digits, and the one at index 2 uses digits 4 and 5, counted from 0.
    const std::vector<LayoutCar> cars = ParseLayoutSeed(seed_, fields.size());
    for (std::size_t index = 0; index < fields.size(); ++index) {
        fields[index]->ReplaceDirection(cars[index].direction);
        GiveCar(controller_, *fields[index], cars[index].carId);
    }
}

RandomizeColorProcess::RandomizeColorProcess(const CarRandomness& pools, BoardControllerBase& controller, int seed)
    : controller_(controller), random_(seed), startPool_(pools.atStart), regularPool_(pools.inPool) {}

void RandomizeColorProcess::Process() {
    for (FieldModel* field : FieldsInState(controller_, CarStateTypes::RANDOM_COLOR)) {
        ChooseCar(*field);
    }
}

void RandomizeColorProcess::ChooseCar(FieldModel& field) {
    if (const auto entry = ShuffleAndTry(startPool_, field); entry != startPool_.end()) {
        // An entry that starts at 0 never runs out.
        if (--entry->count == 0) {
            // A count of 2 serves two cars and is erased with the second. A count of 0 drops to -1
            // and so steps past this test.
            startPool_.erase(entry);
        }
        return;
    }
    // Counts are not looked at here, so an entry of the regular pool can serve again and again.
    if (const auto entry = ShuffleAndTry(regularPool_, field); entry != regularPool_.end()) {
        return;
    }
    // The last resort goes through the cars in their fixed order, without a draw. If each of them
    // makes a match, the field is left with the last one tried.
    for (const Car& car : GameplayPrefabUtils::GetCars()) {
        if (TryCar(field, car.id)) {
            return;
        }
    }
}

// The draw is made even for an empty pool, and the new order carries over to the next car: seeds depend on both.
RandomizeColorProcess::Pool::iterator RandomizeColorProcess::ShuffleAndTry(Pool& pool, FieldModel& field) {
    pool = ShuffleFY(pool, random_.Next(kShuffleKeys));
    // The search stops at the first car that fits, and TryCar has by then left it on the field, so
    // callers need the iterator only to tell success and to count the entry down.
    return std::find_if(pool.begin(), pool.end(), [&](const CarRandom& entry) { return TryCar(field, entry.type); });
}

// The field keeps the car either way.
bool RandomizeColorProcess::TryCar(FieldModel& field, int carId) {
    // The car must be on the field before the test, which is given only a position and judges the
    // board as it stands.
    GiveCar(controller_, field, carId);
    return !controller_.FinderModule().IsMatchThree(field.Position());
}

RandomizeDirectionProcess::RandomizeDirectionProcess(BoardControllerBase& controller, int seed)
    : controller_(controller), random_(seed) {}

void RandomizeDirectionProcess::Process() {
    for (FieldModel* field : FieldsInState(controller_, CarStateTypes::RANDOM_DIRECTION)) {
        field->ReplaceDirection(ChooseDirection(*field));
    }
}

Direction RandomizeDirectionProcess::ChooseDirection(const FieldModel& field) {
    if (!field.HasNoStatuses()) {
        // NextIndex counts from 0, so an index of 0 becomes direction value 1. Neighbours play no
        // part for a field with a status.
        return static_cast<Direction>(random_.NextIndex(MoveDirection::kDirectionCount) + 1);
    }
    return DirectionTowards(field.Position(), ChooseNeighbour(field.Position()));
}

// A taken cell of the board, drawn at random; else the first taken cell outside its outline; else the corner (0, 0).
Point RandomizeDirectionProcess::ChooseNeighbour(Point position) {
    std::vector<Point> inside;
    std::optional<Point> outside;
    for (const TileModel* tile : controller_.FinderModule().GetNeighbours(position, /*empty=*/false)) {
        if (!tile) {
            continue;
        }
        if (!controller_.BoundsModule().IsOutOfBounds(tile->Position())) {
            inside.push_back(tile->Position());
        } else if (!outside) {
            outside = tile->Position();
        }
    }
    if (inside.empty()) {
        return outside.value_or(Point{0, 0});
    }
    // The draw is made only when there is a cell to choose. A car without one leaves the generator
    // as it was for the next car.
    return inside[static_cast<std::size_t>(random_.NextIndex(static_cast<int>(inside.size())))];
}

}  // namespace Jastrel::Gameplay
