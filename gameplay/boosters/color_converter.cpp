/*
 * Turns the surroundings of a stopped booster into a car id and a colour. Both entry points share
 * one search around the booster, which may find nothing, and differ only in their random fallback.
 * Each step runs only if the one before it failed, so reordering them would change both the colour
 * and the random numbers used.
 */
#include "gameplay/boosters/color_converter.h"

#include <optional>
#include <vector>

#include "gameplay/boosters/booster_utils.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {
namespace {

bool IsColoredObject(const FieldModel& field) {
    const bool hasColor = field.Color() != FieldColor::None;
    if (field.HasType(FieldType::Car)) {
        // A colourless car lends nothing, but it still takes part in the draw among the neighbours.
        return hasColor || !field.HasState(CarStateTypes::TARPAULIN);
    }
    // A blocker whose stake has run down to 0 lends no colour, even if it still has one.
    const bool isStake = field.HasType(FieldType::Blocker) && field.Stake() > 0;
    const bool isColorTarget = field.HasType(FieldType::Target) && field.IsColorTarget();
    return hasColor && (isStake || isColorTarget);
}

Conversion ToConversion(const Car& car) {
    return {.newColor = car.color, .newCarId = car.id};
}

// The colour that the player sees, which for a covered car is the tarpaulin's.
std::optional<Conversion> ToApparentColor(const FieldModel& field) {
    const FieldColor color = field.HasState(CarStateTypes::TARPAULIN) ? field.Tarpaulin() : field.Color();
    const Car* car = GameplayPrefabUtils::Car(color);
    // Empty when no car exists for the colour, which tells the caller to try another neighbour.
    return car ? std::optional(ToConversion(*car)) : std::nullopt;
}

std::optional<Conversion> ToColoredNeighbour(BoardControllerBase& controller, const FieldModel& booster) {
    auto candidates = controller.FinderModule().FindNeighbours(booster.Position(), IsColoredObject);

    const Point ahead = FinderHelper::GetNextPosition(booster.Position(), booster.Direction());
    for (const FieldModel* candidate : candidates) {
        if (candidate->Position() != ahead) {
            continue;
        }
        // A neighbour ahead that has no usable colour does not end the search; it stays among the
        // candidates for the draw below.
        if (const auto conversion = ToApparentColor(*candidate)) {
            return conversion;
        }
    }

    // Draws without putting back. If the first of three candidates yields no colour, the next draw
    // is among two, and each failed draw still uses up a random number. Every round returns or
    // shrinks the list, so the loop ends.
    while (!candidates.empty()) {
        const auto drawn = candidates.begin() + controller.Random().NextIndex(static_cast<int>(candidates.size()));
        if (const auto conversion = ToApparentColor(**drawn)) {
            return conversion;
        }
        candidates.erase(drawn);
    }
    return std::nullopt;
}

std::optional<Conversion> FromNeighbours(BoardControllerBase& controller, const FieldModel& booster) {
    const auto run = controller.FinderModule().TryMatchThreeWithWildcard(booster.Position(), booster.Direction());
    return run ? run : ToColoredNeighbour(controller, booster);
}

Car DrawCarOnBoard(BoardControllerBase& controller) {
    std::vector<int> carIds;
    for (const FieldModel* field : controller.Model().GameFields()) {
        const int id = field->Id();
        // Ids without a car are left out, because `GetCarById` would turn them into a joker.
        if (BoosterUtils::IsCarField(*field) && GameplayPrefabUtils::Car(id)) {
            List::AddIfNotPresent(carIds, id);
        }
    }
    ColorController& supply = controller.ColorController();
    // Each kind of car counts once, however many stand on the board. A board without cars falls
    // back to the level's pool.
    return carIds.empty() ? supply.GetRandomCar()
                          : supply.GetCarById(BoosterUtils::DrawFrom(carIds, controller.Random()));
}

}  // namespace

Conversion ColorConverter::ResolveJoker(BoardControllerBase& controller, const FieldModel& joker) {
    const auto conversion = FromNeighbours(controller, joker);
    return conversion ? *conversion : ToConversion(controller.ColorController().FindRandomCar());
}

// With no colour found nearby and only a red stake and a blue car on the board, a joker may turn
// red or blue, but a tow truck turns blue.
Conversion ColorConverter::ResolveTowTruck(BoardControllerBase& controller, const FieldModel& towTruck) {
    const auto conversion = FromNeighbours(controller, towTruck);
    return conversion ? *conversion : ToConversion(DrawCarOnBoard(controller));
}

}  // namespace Jastrel::Gameplay
