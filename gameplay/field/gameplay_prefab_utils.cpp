/*
 * Answers questions about the six plain cars from one table, by id through an index and by colour
 * through a scan. Asking for the id or asset of a colour without a car throws, while the text
 * helpers fall back to orange.
 */
#include "gameplay/field/gameplay_prefab_utils.h"

#include <stdexcept>

#include <fmt/format.h>

#include "shared/text.h"

namespace Jastrel::Gameplay {
namespace {

const Car& RequireCar(FieldColor color) {
    const Car* car = GameplayPrefabUtils::Car(color);
    if (car == nullptr) {
        throw std::out_of_range(fmt::format("There is no car of colour {}", EnumName(color)));
    }
    return *car;
}

}  // namespace

const std::vector<Car>& GameplayPrefabUtils::GetCars() {
    // Row order matters: the lookup by id uses id minus one as the index, so id 4 reads row 3, the
    // red car. Ids 0 and 7 give null.
    static const std::vector<Gameplay::Car> cars = {
        {1, "blueCar/blueCar.prefab", FieldColor::Blue},       {2, "greenCar/greenCar.prefab", FieldColor::Green},
        {3, "orangeCar/orangeCar.prefab", FieldColor::Orange}, {4, "redCar/redCar.prefab", FieldColor::Red},
        {5, "violetCar/violetCar.prefab", FieldColor::Violet}, {6, "yellowCar/yellowCar.prefab", FieldColor::Yellow},
    };
    return cars;
}

const Car* GameplayPrefabUtils::Car(int carId) {
    const auto& cars = GetCars();
    return carId >= 1 && carId <= std::ssize(cars) ? &cars[static_cast<size_t>(carId - 1)] : nullptr;
}

const Car* GameplayPrefabUtils::Car(FieldColor color) {
    for (const auto& car : GetCars()) {
        if (car.color == color) {
            return &car;
        }
    }
    return nullptr;
}

int GameplayPrefabUtils::CarColorToCarId(FieldColor color) {
    return RequireCar(color).id;
}

std::string_view GameplayPrefabUtils::GetCarAsset(FieldColor color) {
    return RequireCar(color).asset;
}

std::string GamePlayCarColorTypes::AsText(FieldColor color) {
    return EnumName(GameplayPrefabUtils::Car(color) != nullptr ? color : FieldColor::Orange);
}

std::string_view GamePlayCarColorTypes::GetColorFromAsset(std::string_view asset) {
    // The first name found in the path wins, so "cone/Blue/ConeBlue.prefab" gives "Blue". Orange
    // is not in the list because a path that matches nothing ends there anyway.
    for (const std::string_view name : {"Blue", "Red", "Green", "Yellow", "Violet"}) {
        if (ContainsIgnoringCase(asset, name)) {
            return name;
        }
    }
    return "Orange";
}

}  // namespace Jastrel::Gameplay
