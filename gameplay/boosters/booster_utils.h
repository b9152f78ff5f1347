#pragma once

#include "gameplay/field/field_model.h"
#include "gameplay/field/random_numbers.h"

// What the car supply and the colour converters share.
namespace Jastrel::Gameplay::BoosterUtils {

/// A joker stays a joker after it has taken a colour, and never counts as a car of that colour here.
inline bool IsCarField(const FieldModel& field) {
    return field.HasType(FieldType::Car) && !field.IsJoker();
}

/// One draw from the random source, also when there is only one item. `items` must not be empty.
template <typename Items>
const auto& DrawFrom(const Items& items, RandomNumbers& random) {
    return items[static_cast<size_t>(random.NextIndex(static_cast<int>(items.size())))];
}

}  // namespace Jastrel::Gameplay::BoosterUtils
