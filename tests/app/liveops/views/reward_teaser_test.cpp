/*
 * Builds reward teasers on bubbles instantiated from templates and checks them from the outside,
 * through the bubble's nodes and its click event. A test makes a bubble, puts a teaser on the same
 * node and drives it with Setup or Clicked. Showing and hiding are animated, so the driver runs
 * for half a second wherever a pop-in or pop-out has to end before the next tap.
 */
#include "app/liveops/views/reward_teaser.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "tests/app/support/views/test_views.h"

namespace Vantor {
namespace {

struct RewardTeasers : testing::Test, TestViews {
    Node Bubble(const char* name) { return driver.GetRuntime().Templates().Instantiate(name); }

    // Seven rewards are one more than the largest teaser shows, so a full list also tests the cut.
    // The second has a quantity of 1, which is what the slot test reads back as "×1".
    const std::vector<Reward> rewards =
        MakeRewards({"COIN", "REWIND", "CLEAN", "POLICE", "SPRAYER", "FUEL", "LIFE"}, {100, 1, 2, 3, 4, 5, 6});
};

TEST_F(RewardTeasers, EachBubbleShowsTheRewardsThatFitItsSlots) {
    using Make = std::function<std::unique_ptr<IRewardTeaser>(Node)>;
    // `given` is how many rewards go in and `shown` how many slots light up. Seven given to the
    // five-reward teaser on the big bubble leave slots 0 to 4 active and slot 5 inactive.
    const struct {
        const char* bubble;
        Make make;
        std::size_t given;
        int shown;
        bool secondRow;
    } cases[] = {
        {"Events/RewardBubbleSmall", [&](Node b) { return std::make_unique<ThreeRewardsTeaser>(views, b); }, 2, 2,
         false},
        {"Events/RewardBubbleBig", [&](Node b) { return std::make_unique<SixRewardsTeaser>(views, b); }, 7, 6, true},
        {"Events/RewardBubbleBig", [&](Node b) { return std::make_unique<FiveRewardsTeaser>(views, b); }, 7, 5, true},
        {"RewardRush/Bubble", [&](Node b) { return std::make_unique<FiveRewardsOneContainerTeaser>(views, b); }, 7, 5,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bubble << " " << c.given);
        const Node bubble = Bubble(c.bubble);
        const auto parts = bubble.GetOrAdd<TeaserViewReferences>();
        const auto teaser = c.make(bubble);
        teaser->Setup({rewards.begin(), rewards.begin() + static_cast<std::ptrdiff_t>(c.given)});
        // A bubble may lack a second container, and a missing one counts as having no second row.
        EXPECT_EQ(parts->container2 && parts->container2.ActiveSelf(), c.secondRow);
        // A slot beyond the teaser's own stays empty, as the bubble's sixth does under five rewards.
        for (int i = 0; i < 6; ++i) {
            if (parts->slots.at(i)) EXPECT_EQ(parts->slots.at(i).ActiveSelf(), i < c.shown) << i;
        }
        EXPECT_EQ(parts->texts.at(1)->Text(), "×1");
    }
}

TEST_F(RewardTeasers, APopInIsToggledAndATapWhileItPopsOutIsIgnored) {
    const Node bubble = Bubble("Events/RewardBubbleBig");
    const auto parts = bubble.GetOrAdd<TeaserViewReferences>();
    FiveRewardsTeaser teaser(views, bubble);
    teaser.Hide();
    EXPECT_FALSE(teaser.IsShown()) << "hiding a hidden bubble does nothing";
    teaser.Clicked();
    driver.Run(0.5F);
    EXPECT_TRUE(teaser.IsShown());
    teaser.Clicked();
    teaser.Clicked();  // while it pops out
    // IsShown turns false as soon as the pop-out starts, so it cannot tell a bubble that is still
    // popping out from one that has gone.
    EXPECT_FALSE(teaser.IsShown());
    driver.Run(0.5F);
    EXPECT_FALSE(teaser.IsShown()) << "the third tap was ignored";
    teaser.Clicked();
    EXPECT_TRUE(teaser.IsShown()) << "popped out, it pops in again";

    // A tap on the bubble itself closes it, until the screen lets the teaser go.
    driver.Run(0.5F);
    parts->child->OnClick().Invoke();
    EXPECT_FALSE(teaser.IsShown());
    driver.Run(0.5F);
    teaser.Clicked();
    teaser.Destroy();
    parts->child->OnClick().Invoke();
    EXPECT_TRUE(teaser.IsShown());
}

TEST_F(RewardTeasers, ABubbleWithoutItsAnimatorTakesTheBubblesOwnWithTheTeasersPopOut) {
    const Node bubble = Bubble("Events/RewardBubbleSmall");
    // The controller is changed before the teaser is built, because it is the constructor that
    // puts the bubble's own one in place.
    bubble.Require<Animator>()->SetController("");
    ThreeRewardsTeaser teaser(views, bubble);
    EXPECT_EQ(bubble.Require<Animator>()->ControllerName(), "events/reward_bubble(showOut=Bubble3ShowOut)");
    teaser.Clicked();
    driver.Run(0.5F);
    teaser.Clicked();
    driver.Run(0.5F);
    // This tap works only if the end of the pop-out was noticed. Otherwise it would be ignored,
    // like a tap made during the pop-out.
    teaser.Clicked();
    EXPECT_TRUE(teaser.IsShown()) << "its pop-out ended, so the bubble pops in again";
}

TEST_F(RewardTeasers, UpToThreeRewardsTakeTheSmallBubbleAndMoreTheBigOne) {
    TeaserProvider provider(views);
    const Node small = Bubble("Events/RewardBubbleSmall");
    const Node big = Bubble("Events/RewardBubbleBig");
    // Three and four are the two sides of the limit. The cast gives null for another kind of
    // teaser, so a non-null result proves the choice.
    EXPECT_NE(dynamic_cast<ThreeRewardsTeaser*>(provider.Get(3, small).get()), nullptr);
    EXPECT_NE(dynamic_cast<SixRewardsTeaser*>(provider.Get(4, big).get()), nullptr);
}

}  // namespace
}  // namespace Vantor
