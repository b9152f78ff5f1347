#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/assets/contracts/i_animation_builder.h"
#include "app/assets/contracts/i_animation_service.h"

namespace Vantor {

/// The effects over the HUD and the map. Give each a canvas with `SetParent`; the result banner is its own canvas.
class IViewAnimationService : public IAnimationService {
public:
    /// An objective without a sprite is hidden.
    virtual AnimationBuilderPtr GetSingleRuleBannerAnimation(std::string text, Sprite sprite) = 0;
    virtual AnimationBuilderPtr GetDoubleTargetRuleBannerAnimation(std::string text, std::array<Sprite, 2> sprites) = 0;
    virtual AnimationBuilderPtr GetEndOfSpaceBannerAnimation(std::string text) = 0;
    virtual AnimationBuilderPtr GetResultBannerAnimation(bool hasWon, std::string title, std::string description) = 0;
    /// Lasts until `Finish`.
    virtual AnimationBuilderPtr GetRushHourBackgroundAnimation() = 0;
    /// `color` is one of the texts of `GamePlayCarColorTypes`.
    virtual AnimationBuilderPtr GetScoreAnimation(int score, std::string_view color) = 0;
    virtual AnimationBuilderPtr GetRushHourScoreAnimation(int score, std::string_view color) = 0;
    /// `asset` is a template's path, and its first folder names the clip.
    virtual AnimationBuilderPtr GetComboTextAnimation(std::string asset) = 0;
    /// In the world, at the height `yPos` of the map. `Done` tells when the clouds have cleared.
    virtual AnimationBuilderPtr GetEpisodeFinishAnimation(float yPos, std::string name) = 0;
};

}  // namespace Vantor
