/*
 * Listens to the score and turns each change into a bar position and, where a threshold is
 * crossed, into stars. The bar is reported first, then the stars from first to third, so a
 * listener sees the bar move before a star lights up.
 */
#include "gameplay/score/star_controller.h"

#include <utility>

#include "gameplay/score/i_score_controller.h"

namespace Jastrel::Gameplay {
namespace {

// Where `score` falls on the stretch of the bar between two stars.
float Between(int score, int fromPoints, int toPoints, float fromPosition, float toPosition) {
    // The casts keep the share from being cut to 0 by integer division. BarPosition picks a
    // stretch only if the score lies below its upper end, so two stars at equal points never lead
    // to a division by 0.
    const float share = static_cast<float>(score - fromPoints) / static_cast<float>(toPoints - fromPoints);
    return share * (toPosition - fromPosition) + fromPosition;
}

}  // namespace

StarController::StarController(const StarPoints& starPoints, IScoreController& scoreController)
    : starPoints_(starPoints) {
    scoreController.OnPointsChanged().Subscribe(lifetime_, [this](int score) { Update(score); });
}

void StarController::Destroy() {
    lifetime_.End();
    starCount_ = 0;
}

void StarController::Update(int score) {
    onProgressChanged_.Invoke(BarPosition(score));

    const std::pair<int, StarType> stars[] = {
        {starPoints_.x, StarType::FIRST}, {starPoints_.y, StarType::SECOND}, {starPoints_.z, StarType::THIRD}};
    for (const auto& [threshold, star] : stars) {
        // Going from 90 to 120 crosses 100; going on to 150 does not cross it again. One big jump
        // can raise several stars.
        if (previousPoints_ < threshold && threshold <= score) {
            onStarActivated_.Invoke(star);
            ++starCount_;
        }
    }
    previousPoints_ = score;
}

float StarController::BarPosition(int score) const {
    const auto [x, y, z] = starPoints_;
    if (score < x) {
        return Between(score, 0, x, 0.0f, kFirstStar);
    }
    if (score < y) {
        return Between(score, x, y, kFirstStar, kSecondStar);
    }
    if (score < z) {
        return Between(score, y, z, kSecondStar, kThirdStar);
    }
    return 1.0f;  // the third star fills the rest of the bar at once
}

}  // namespace Jastrel::Gameplay
