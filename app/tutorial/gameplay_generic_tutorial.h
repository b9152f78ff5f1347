#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/tutorial/tutorial.h"

namespace Vantor {

/// Follows the steps of its record, as all the built-in tutorials do.
class GameplayGenericTutorial final : public Tutorial {
public:
    static constexpr float kDarkTutorialBlendAlpha = 0.85F;
    /// What a hand on an arrow says, where no bubble beside it does.
    static constexpr std::string_view kHandWords = "FTUE_Hand_TapArrow";

    explicit GameplayGenericTutorial(const TutorialSetup& setup);

    void CreateModel(TutorialModelBuilder& builder) override;

private:
    void BuildStep(TutorialModelBuilder& builder, const TutorialStep& step, std::optional<Point>& said);
    static std::string HandWords(const TutorialStep& step, std::optional<Point>& said);
    void AddHighlights(TutorialModelBuilder& builder, const TutorialStep& step);
    std::vector<Rect> PointedAt(const TutorialStep& step) const;

    int moveCounter_ = 0;
};

}  // namespace Vantor
