/*
 * Spaces out the score texts of a cell. DelayScore shows a text at once with a delay that grows
 * per cell, while CombineDelayedScore only sums points until Refresh shows them and restarts the
 * count of delays.
 */
#include "app/game/board/text_controller.h"

#include <utility>

#include "gameplay/field/gameplay_prefab_utils.h"

namespace Vantor {
namespace {

constexpr float kStagger = 0.1F;
constexpr float kConePointsDelay = 0.5F;

}  // namespace

void TextController::DelayScore(Vec2 position, Point field, int points, std::string color) {
    // The post-increment yields the number of earlier texts: the first waits 0 s, the third 2 *
    // 0.1 = 0.2 s.
    const int earlier = At(positionToAnimationCount_, field)++;
    view_.ShowScoreFx({points, std::move(color), position, static_cast<float>(earlier) * kStagger});
}

void TextController::CombineDelayedScore(Point position, int points) {
    At(positionToPoints_, position) += points;
}

void TextController::Refresh() {
    positionToAnimationCount_.clear();
    for (const auto& [cell, points] : std::exchange(positionToPoints_, {})) {
        const Vec2 position = view_.PositionProvider().GetPosition(cell);
        view_.ShowScoreFx({points, GamePlayCarColorTypes::kStake, position, kConePointsDelay});
    }
}

// A cell not met before starts at 0. The reference holds only until the next insertion into the
// same vector.
int& TextController::At(std::vector<Tally>& tallies, Point cell) {
    for (Tally& tally : tallies) {
        if (tally.cell == cell) return tally.value;
    }
    return tallies.emplace_back(Tally{cell}).value;
}

}  // namespace Vantor
