/*
 * Declares the game's ready-made effects, each returned as a builder that can still be adjusted,
 * for instance in its position. Texts and sprites are taken by value because the effects keep them
 * for later.
 */
#pragma once

#include "app/assets/contracts/i_view_animation_service.h"
#include "app/assets/effects/animation_service.h"

namespace Vantor {

class ViewAnimationService final : public AnimationService<IViewAnimationService> {
public:
    using AnimationService::AnimationService;

    AnimationBuilderPtr GetSingleRuleBannerAnimation(std::string text, Sprite sprite) override;
    AnimationBuilderPtr GetDoubleTargetRuleBannerAnimation(std::string text, std::array<Sprite, 2> sprites) override;
    AnimationBuilderPtr GetEndOfSpaceBannerAnimation(std::string text) override;
    AnimationBuilderPtr GetResultBannerAnimation(bool hasWon, std::string title, std::string description) override;
    AnimationBuilderPtr GetRushHourBackgroundAnimation() override;
    // `color` becomes part of the template's name, so it must be spelled as it is there.
    AnimationBuilderPtr GetScoreAnimation(int score, std::string_view color) override;
    AnimationBuilderPtr GetRushHourScoreAnimation(int score, std::string_view color) override;
    // `asset` names the template, and its part before the first slash the clip.
    AnimationBuilderPtr GetComboTextAnimation(std::string asset) override;
    AnimationBuilderPtr GetEpisodeFinishAnimation(float yPos, std::string name) override;
};

}  // namespace Vantor
