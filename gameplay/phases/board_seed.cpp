/*
 * Tells the two kinds of board seed apart by length and turns them into a number or a list of
 * cars, throwing std::invalid_argument with the seed and the reason in its text when that fails.
 */
#include "gameplay/phases/board_seed.h"

#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/field/gameplay_prefab_utils.h"
#include "shared/text.h"

namespace Jastrel::Gameplay {
namespace {

constexpr std::size_t kLongestNumberSeed = 3;

[[noreturn]] void Reject(std::string_view seed, std::string_view reason) {
    throw std::invalid_argument(fmt::format("Bad board seed \"{}\": {}", seed, reason));
}

}  // namespace

bool IsLayoutSeed(std::string_view seed) {
    // Length alone decides: "999" is a number and "1234" a layout. A layout for a single car needs
    // only two digits, so it must be padded to four characters, as in "1200", to be taken for one.
    return seed.size() > kLongestNumberSeed;
}

int ParseNumberSeed(std::string_view seed) {
    const std::optional<int> number = ParseInt(seed);
    if (!number) {
        Reject(seed, "it is not a number");
    }
    return *number;
}

std::vector<LayoutCar> ParseLayoutSeed(std::string_view seed, std::size_t carCount) {
    const std::vector<int> digits = ConvertStringToDigits(seed);
    // With no random cars this accepts whatever digits there are, and the result is an empty list.
    if (digits.size() < 2 * carCount) {
        Reject(seed, fmt::format("{} random cars need {} digits, not {}", carCount, 2 * carCount, digits.size()));
    }
    std::vector<LayoutCar> cars;
    cars.reserve(carCount);
    for (std::size_t car = 0; car < carCount; ++car) {
        // The digits 1, 2, 3, 4 make car 1 with direction value 2, then car 3 with direction value
        // 4.
        const int carId = digits[2 * car];
        const int direction = digits[2 * car + 1];
        if (!GameplayPrefabUtils::Car(carId)) {
            Reject(seed, fmt::format("there is no car {}", carId));
        }
        // Compared as an int before the cast, so that no value outside LEFT to UP becomes a
        // Direction.
        if (direction < static_cast<int>(Direction::LEFT) || direction > static_cast<int>(Direction::UP)) {
            Reject(seed, fmt::format("there is no direction {}", direction));
        }
        cars.push_back({carId, static_cast<Direction>(direction)});
    }
    return cars;
}

}  // namespace Jastrel::Gameplay
