/*
 * Numbers the movements so that a distance in cells can be turned into one by arithmetic instead
 * of a table. Three getters each pass the first and last member of their own run to one shared
 * helper, which offsets into that run. The order and values of the enum are therefore part of the
 * calculation.
 */
#pragma once

#include "shared/enum_names.h"

namespace Vantor {

/// The designed movements; each has a curve and a duration. "OoB" moves leave the board.
// clang-format off
enum class AnimationType {
    // Each run must stay unbroken and in order of distance, since `ByDiff` counts along it. No
    // member has the value 10.
    OneField = 1, TwoFields, ThreeFields, FourFields, FiveFields, SixFields, SevenFields, EightFields, NineFields,
    OneFieldOoB = 11, TwoFieldsOoB, ThreeFieldsOoB, FourFieldsOoB, FiveFieldsOoB,
    SixFieldsOoB, SevenFieldsOoB, EightFieldsOoB, NineFieldsOoB, TenFieldsOoB,
    OneFieldPolice, TwoFieldsPolice, ThreeFieldsPolice, FourFieldsPolice, FiveFieldsPolice,
    SixFieldsPolice, SevenFieldsPolice, EightFieldsPolice, NineFieldsPolice, TenFieldsPolice,
    TargetFlyScale, TargetFlyX, TargetFlyY, CarFlyX, CarFlyY, RollerMove, SpinIconMove, SpinWheel,
    ThreeBoardsEntry, TwoBoardsEntry, BoardNext, MapStarMoveX, MapStarMoveY, OrbFlyX, OrbFlyY,
};
// clang-format on
CARPOOL_ENUM_NAMES(AnimationType, OneField, TwoFields, ThreeFields, FourFields, FiveFields, SixFields, SevenFields,
                   EightFields, NineFields, OneFieldOoB, TwoFieldsOoB, ThreeFieldsOoB, FourFieldsOoB, FiveFieldsOoB,
                   SixFieldsOoB, SevenFieldsOoB, EightFieldsOoB, NineFieldsOoB, TenFieldsOoB, OneFieldPolice,
                   TwoFieldsPolice, ThreeFieldsPolice, FourFieldsPolice, FiveFieldsPolice, SixFieldsPolice,
                   SevenFieldsPolice, EightFieldsPolice, NineFieldsPolice, TenFieldsPolice, TargetFlyScale, TargetFlyX,
                   TargetFlyY, CarFlyX, CarFlyY, RollerMove, SpinIconMove, SpinWheel, ThreeBoardsEntry, TwoBoardsEntry,
                   BoardNext, MapStarMoveX, MapStarMoveY, OrbFlyX, OrbFlyY);

/// The move over `diff` cells. A distance that has none of its own gives the longest.
namespace AnimationReference {

constexpr AnimationType ByDiff(int diff, AnimationType shortest, AnimationType longest) {
    const int before = static_cast<int>(shortest) - 1;
    // The range is checked before adding, so a huge `diff` cannot overflow. Zero and negative
    // distances also give `longest`.
    return diff >= 1 && diff <= static_cast<int>(longest) - before ? static_cast<AnimationType>(before + diff)
                                                                   : longest;
}

constexpr AnimationType GetAnimationTypeByDiff(int diff) {
    // This run ends at nine, so a `diff` of 10 gives NineFields.
    return ByDiff(diff, AnimationType::OneField, AnimationType::NineFields);
}

constexpr AnimationType GetOutOfBoundsAnimationTypeByDiff(int diff) {
    // Here `before` is 10: a `diff` of 3 gives 13, ThreeFieldsOoB, and 11 gives TenFieldsOoB.
    return ByDiff(diff, AnimationType::OneFieldOoB, AnimationType::TenFieldsOoB);
}

constexpr AnimationType GetPoliceAnimationTypeByDiff(int diff) {
    // The run holds 21 to 30, following on from TenFieldsOoB.
    return ByDiff(diff, AnimationType::OneFieldPolice, AnimationType::TenFieldsPolice);
}

}  // namespace AnimationReference

}  // namespace Vantor
