/*
 * Builds prefab names from a direction or a leaderboard position, with no lookup of whether such a
 * prefab exists.
 */
#include "app/model/prefab_utils.h"

namespace Vantor {

namespace {

std::string MedalSuffix(int position) {
    switch (position) {
        case 1: return "_Gold";
        case 2: return "_Silver";
        case 3: return "_Bronze";
        // Places past the third, and values below 1, get no suffix, so the plain slot is used.
        default: return {};
    }
}

}  // namespace

std::string PrefabUtils::GetBaseBarrierByDirection(Direction direction, bool isEditor) {
    switch (direction) {
        case Direction::UP: return isEditor ? "VerticalBarrierUp" : "Barrier/BarrierUp";
        case Direction::DOWN: return isEditor ? "VerticalBarrierDown" : "Barrier/BarrierDown";
        // The editor has one prefab for right and left, but separate ones for up and down; the
        // game has one for each direction.
        case Direction::RIGHT: return isEditor ? "HorizontalBarrierBase" : "Barrier/BarrierRight";
        default: return isEditor ? "HorizontalBarrierBase" : "Barrier/BarrierLeft";
    }
}

std::string PrefabUtils::GetBarrierByDirection(Direction direction) {
    return direction == Direction::UP || direction == Direction::DOWN ? "VerticalBarrier" : "HorizontalBarrier";
}

std::string PrefabUtils::GetStarRaceRankingSlot(int position) {
    // Position 1 gives "BGBoxWhiteSlot_Gold" and position 4 "BGBoxWhiteSlot".
    return "BGBoxWhiteSlot" + MedalSuffix(position);
}

std::string PrefabUtils::GetStarRaceRewardsSlot(int position) {
    return "BGBoxWhiteSlot_Rewards" + MedalSuffix(position);
}

}  // namespace Vantor
