#pragma once

#include "app/tutorial/tutorial.h"

namespace Vantor {

/// Follows the steps of its record, as all the built-in tutorials do.
class GameplayGenericTutorial final : public Tutorial {
public:
    static constexpr float kDarkTutorialBlendAlpha = 0.85F;

    explicit GameplayGenericTutorial(const TutorialSetup& setup);

    void CreateModel(TutorialModelBuilder& builder) override;

private:
    void BuildStep(TutorialModelBuilder& builder, const TutorialStep& step);
    void AddHighlights(TutorialModelBuilder& builder, const TutorialStep& step);
    std::vector<Rect> PointedAt(const TutorialStep& step) const;

    int moveCounter_ = 0;
};

}  // namespace Vantor
