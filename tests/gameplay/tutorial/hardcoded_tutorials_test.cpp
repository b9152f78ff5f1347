/*
 * Checks the built-in tutorials: where their bubbles stand on a tall screen, and that the free
 * boosters of each one agree with its steps.
 */
#include "gameplay/tutorial/hardcoded_tutorials.h"

#include <gmock/gmock.h>

namespace Jastrel::Gameplay {
namespace {

TEST(HardcodedTutorials, BubblesMoveUpOnATallScreen) {
    const HardcodedTutorials tall(2400.0F / 1080);
    const auto offset = [&](int boardId, size_t step) {
        return tall.Find(boardId)->steps.at(step).bubblePopupParameters->popupVerticalOffset;
    };
    EXPECT_NEAR(offset(5582, 0), 167.6, 0.01);
    EXPECT_NEAR(offset(5588, 0), -62.649, 0.01);
    // The shift belongs to single steps: the second step of the same board stays at 0.
    EXPECT_EQ(offset(5582, 1), 0);
}

TEST(HardcodedTutorials, ABoosterIsFreeForExactlyItsScriptedTapsAndThenGranted) {
    const HardcodedTutorials tutorials;
    EXPECT_EQ(tutorials.Tutorials().size(), 28U);
    EXPECT_EQ(tutorials.Find(5587), nullptr);
    for (const auto& [id, tutorial] : tutorials.Tutorials()) {
        SCOPED_TRACE(id);
        // A step that both highlights the button and shows the hand counts once.
        const auto selections = std::count_if(
            tutorial.steps.begin(), tutorial.steps.end(),
            [](const TutorialStep& step) { return step.highlightBoostButton || step.boostHand != BoostType::NONE; });
        EXPECT_EQ(selections, tutorial.inGameFreeBoostsAmount);
        // The last step grants 3 boosters, or 0 if the tutorial has none.
        EXPECT_EQ(tutorial.steps.back().boostToGrantAmount, tutorial.boostType == BoostType::NONE ? 0 : 3);
    }
}

}  // namespace
}  // namespace Jastrel::Gameplay
