#pragma once

#include "gameplay/level/board.h"
#include "gameplay/score/i_star_controller.h"

namespace Jastrel::Gameplay {

class IScoreController;

class StarController final : public IStarController {
public:
    /// Where the stars sit on the bar.
    static constexpr float FirstStar = 0.226f;
    static constexpr float SecondStar = 0.632f;
    static constexpr float ThirdStar = 0.889f;

    StarController(const StarPoints& starPoints, IScoreController& scoreController);

    Event<float>& OnProgressChanged() override { return onProgressChanged_; }
    Event<StarType>& OnStarActivated() override { return onStarActivated_; }
    int StarCount() const override { return starCount_; }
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
