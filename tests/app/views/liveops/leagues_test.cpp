/*
 * Checks the rows that SlotFactory lends from its pool, the grand prix stripe and the reward
 * teasers. A row test loads a slot, finds its row through Only, reads the labels and saves the
 * slot again; without that last step the next pass would find two active rows. Stripes and teasers
 * work on nodes instantiated from templates, and the teaser test steps time to let the bubble
 * finish popping in or out.
 */
#include <functional>

#include <gtest/gtest.h>

#include "app/contracts/assets/i_prefab_service.h"
#include "app/model/liveops/live_op_models.h"
#include "app/model/state/live_ops_progress.h"
#include "app/views/liveops/leagues/reward_teaser.h"
#include "app/views/liveops/leagues/star_race_rows.h"
#include "app/views/map/episodes/banner_grand_prix.h"
#include "engine/animation/animator.h"
#include "tests/app/support/views/test_views.h"

namespace Vantor {
namespace {

struct LeaguesViews : testing::Test, TestViews {
    /// Pooled rows wait under the list, inactive.
    Node Only() {
        std::vector<Node> rows = list.Children();
        std::erase_if(rows, [](Node row) { return !row.ActiveSelf(); });
        EXPECT_EQ(rows.size(), 1U);
        // A wrong count is recorded without stopping the test, so the empty case needs its own
        // answer: back() on an empty vector is undefined.
        return rows.empty() ? Node() : rows.back();
    }

    SlotFactory factory{views};
    Node list = services.PrefabService().New("List");
};

TEST_F(LeaguesViews, APlaceHasItsPodiumsColourAndANameIsCutAndDrawnAsTyped) {
    // Names of up to 12 characters stay whole; longer ones keep 9 and gain three dots, so 13
    // letters become "ThirteenC...". Characters are counted, not bytes, as the accented name
    // shows. Places outside 1 to 3, zero included, get the plain box.
    const struct {
        int position;
        const char* name;
        const char* row;
        const char* shown;
    } cases[] = {
        {1, "Ann", "BGBoxWhiteSlot_Gold", "Ann"},
        {2, "Bob", "BGBoxWhiteSlot_Silver", "Bob"},
        {3, "Cy", "BGBoxWhiteSlot_Bronze", "Cy"},
        {4, "TwelveLetter", "BGBoxWhiteSlot", "TwelveLetter"},
        {0, "ThirteenChars", "BGBoxWhiteSlot", "ThirteenC..."},
        {7, "<color=#ff0000>Ed", "BGBoxWhiteSlot", "<color=#f..."},
        {9, "Zoë Åsa Ñuñoz", "BGBoxWhiteSlot", "Zoë Åsa Ñ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto slot = factory.LoadRankingSlot(list, {.playerId = "p", .score = 42, .name = c.name}, c.position, nullptr);
        const Node row = Only();
        EXPECT_TRUE(row.Name().starts_with(c.row)) << row.Name();
        EXPECT_TRUE(row.ActiveSelf());
        const auto parts = row.GetOrAdd<StarRaceRankingSlotReferences>();
        EXPECT_EQ(parts->count->Text(), std::to_string(c.position) + ".");
        EXPECT_EQ(parts->playerName->Text(), c.shown);
        // With markup off, a player's name that contains a colour tag is drawn as its characters
        // and cannot style the row.
        EXPECT_FALSE(parts->playerName->Style().markup);
        EXPECT_EQ(parts->points->Text(), "42");
        factory.Save(std::move(slot));
        EXPECT_FALSE(row.ActiveSelf()) << "back in its pool";
    }
}

TEST_F(LeaguesViews, ARewardsRowReusedFromThePoolShowsTheNoRewardsMarkOnlyForAnEmptyPack) {
    ContestRewards full;
    full.rewardTypes = {"COIN", "REWIND", "LIVES_NOLIMIT"};
    // Runs parallel to rewardTypes: 500 belongs to COIN and 2 to REWIND.
    full.rewardQuantities = {500, 2, 3600000};
    const ContestRewards none;
    // The empty pack stands between two full ones, so the reused row has to switch the mark on and
    // then off again, and go from 3 cells to 0 and back to 3.
    const struct {
        const ContestRewards* pack;
        bool marked;
        std::size_t cells;
    } uses[] = {{&full, false, 3}, {&none, true, 0}, {&full, false, 3}};
    Node first;
    for (const auto& use : uses) {
        auto slot = factory.LoadRewardSlot(list, 5, *use.pack);
        const Node row = Only();
        if (!first) first = row;
        EXPECT_EQ(row, first) << "the same pooled row";
        const auto parts = row.GetOrAdd<StarRaceRewardsSlotReferences>();
        EXPECT_EQ(parts->count->Text(), "5.");
        EXPECT_EQ(parts->noRewards.ActiveSelf(), use.marked);
        std::size_t active = 0;
        // Only active cells are counted, since Children() also returns inactive ones, which a
        // reused row may still hold.
        for (const Node cell : parts->container.Children()) active += cell.ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, use.cells);
        factory.Save(std::move(slot));
    }
}

TEST_F(LeaguesViews, TheGrandPrixStripeShowsAMedalForThePodiumAndTheNumberForTheRest) {
    driver.GetRuntime().Templates().Add(
        "Stripe",
        R"({"/Medal": {"Image": {}}, "/Avatar": {"Image": {}}, "/Place": {"Label": {}}, "/Stars": {"Label": {}}})");
    // A medal replaces the number for places 1 to 3 and leaves the text empty. Place 0 is below
    // the podium range, so it shows "0" without a medal, which a mere "at most 3" test would get
    // wrong.
    const struct {
        int position;
        const char* place;
        bool medal;
    } cases[] = {{1, "", true}, {3, "", true}, {4, "4", false}, {0, "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const Node stripe = driver.GetRuntime().Templates().Instantiate("Stripe");
        GrandPrixPlayerStripe element(views, LeaguePlayerData{.position = c.position, .score = 77});
        // The element is handed an existing node, and this has to happen before Show, which fills
        // that node's labels.
        element.SetGo(stripe);
        element.Show();
        const auto parts = stripe.GetOrAdd<GrandPrixPlayerStripeRefs>();
        EXPECT_EQ(parts->playerPlaceText->Text(), c.place);
        EXPECT_EQ(parts->medalSpriteRenderer->GetNode().ActiveSelf(), c.medal);
        EXPECT_EQ(parts->starsAmountText->Text(), "77");
        element.Hide();
    }

    // Without the player's entry nothing is written.
    const Node stripe = driver.GetRuntime().Templates().Instantiate("Stripe");
    // The label gets a known text first, so that leaving it alone can be told from writing an
    // empty string.
    stripe.GetOrAdd<GrandPrixPlayerStripeRefs>()->starsAmountText->SetText("before");
    GrandPrixPlayerStripe element(views, std::nullopt);
    element.SetGo(stripe);
    element.Show();
    EXPECT_EQ(stripe.GetOrAdd<GrandPrixPlayerStripeRefs>()->starsAmountText->Text(), "before");
}

TEST_F(LeaguesViews, ATeaserShowsTheRewardsThatFitAndIgnoresATapWhileItPopsOut) {
    const Node bubble = driver.GetRuntime().Templates().Instantiate("Events/RewardBubble");
    // Seven rewards, one more than the largest teaser holds. The second has quantity 1, which is
    // why the text at index 1 is "x1" in each case.
    const auto rewards =
        MakeRewards({"COIN", "REWIND", "CLEAN", "POLICE", "SPRAYER", "FUEL", "LIFE"}, {100, 1, 2, 3, 4, 5, 6});
    const auto parts = bubble.GetOrAdd<TeaserViewReferences>();
    // All three teasers use the same bubble, so each Setup must overwrite the icons and the second
    // row left by the one before. Six slots given 7 rewards show 6; three slots given 2 leave the
    // last icon inactive.
    const struct {
        std::function<std::unique_ptr<IRewardTeaser>()> make;
        int slots;
        std::size_t given;
        int shown;
        bool secondRow;
    } cases[] = {
        {[&] { return std::make_unique<ThreeRewardsTeaser>(views, bubble); }, 3, 2, 2, false},
        {[&] { return std::make_unique<SixRewardsTeaser>(views, bubble); }, 6, 7, 6, true},
        {[&] { return std::make_unique<FiveRewardsTeaser>(views, bubble); }, 5, 7, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        const auto teaser = c.make();
        teaser->Setup({rewards.begin(), rewards.begin() + static_cast<std::ptrdiff_t>(c.given)});
        EXPECT_EQ(parts->container2.ActiveSelf(), c.secondRow);
        for (int i = 0; i < c.slots; ++i) EXPECT_EQ(parts->images.at(i)->GetNode().ActiveSelf(), i < c.shown) << i;
        EXPECT_EQ(parts->texts.at(1)->Text(), "x1");
    }

    FiveRewardsTeaser teaser(views, bubble);
    teaser.Hide();
    EXPECT_FALSE(teaser.IsShown()) << "hiding a hidden bubble does nothing";
    teaser.Clicked();
    driver.Run(0.5F);
    EXPECT_TRUE(teaser.IsShown());
    // IsShown() turns false as soon as the bubble starts to pop out, not when it has finished. The
    // next tap falls within that motion and must not open it again.
    teaser.Clicked();
    teaser.Clicked();  // while it pops out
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
    // Destroy leaves the bubble shown but ends the link to its click, so the Invoke below no
    // longer closes it.
    teaser.Destroy();
    parts->child->OnClick().Invoke();
    EXPECT_TRUE(teaser.IsShown());
}

}  // namespace
}  // namespace Vantor
