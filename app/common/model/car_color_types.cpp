/*
 * Finds the splash colour of a car from its field colour or from the name of its asset. Both
 * lookups walk the same short table and fall back to the same transparent colour.
 */
#include "app/common/model/car_color_types.h"

namespace Vantor {

namespace {

using Engine::Color;

constexpr Color kNoSplash = Color::Hex(0, 0);

/// In the order in which an asset's name is searched.
constexpr std::pair<FieldColor, Color> kSplashes[] = {
    {FieldColor::Blue, Color::Hex(0x0FF7FB)},   {FieldColor::Red, Color::Hex(0xF6401E)},
    {FieldColor::Green, Color::Hex(0x95ED0B)},  {FieldColor::Yellow, Color::Hex(0xFFD603)},
    {FieldColor::Violet, Color::Hex(0xBB24E3)}, {FieldColor::Orange, Color::Hex(0xF89100)},
};

}  // namespace

Color CarColorTypes::GetSplashColorFromFieldColor(FieldColor color) {
    for (const auto& [car, splash] : kSplashes) {
        // Table colours are unique, so order does not matter in this lookup.
        if (car == color) return splash;
    }
    return kNoSplash;
}

Color CarColorTypes::GetSplashColorFromAsset(std::string_view asset) {
    for (const auto& [car, splash] : kSplashes) {
        // Matches anywhere in the name, and the first row to match wins: "red_blue" gives the blue
        // splash, because Blue stands before Red in the table.
        if (ContainsIgnoringCase(asset, EnumName(car))) return splash;
    }
    return kNoSplash;
}

}  // namespace Vantor
