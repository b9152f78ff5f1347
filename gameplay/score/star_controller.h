#pragma once

#include "gameplay/board/life_cycle.h"
#include "gameplay/level/board.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class IScoreController;

enum class StarType { FIRST, SECOND, THIRD };

/// Turns the score into stars.
class StarController final : public Destroyable {
public:
    /// Where the stars sit on the bar.
    static constexpr float kFirstStar = 0.226f;
    static constexpr float kSecondStar = 0.632f;
    static constexpr float kThirdStar = 0.889f;

    StarController(const StarPoints& starPoints, IScoreController& scoreController);

    /// Carries the fill of the star bar, from 0 to 1.
    Event<float>& OnProgressChanged() { return onProgressChanged_; }
    /// Raised once per star, just before StarCount includes it.
    Event<StarType>& OnStarActivated() { return onStarActivated_; }
    /// Back to 0 after Destroy.
    int StarCount() const { return starCount_; }
    void Destroy() override;

private:
    void Update(int score);
    float BarPosition(int score) const;

    StarPoints starPoints_;
    int starCount_ = 0;
    int previousPoints_ = 0;
    Event<float> onProgressChanged_;
    Event<StarType> onStarActivated_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
