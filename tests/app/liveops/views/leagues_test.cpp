/*
 * Shows ranking rows, reward rows and the Grand Prix stripe with fixed data and reads back their
 * texts and active flags. Rows come from a factory that keeps a pool: a load makes a row active in
 * the list, and `Save` hands it back inactive for later use. Each slot is saved before the next is
 * loaded, because `Only` expects one active row. The stripe is built from a template instead, and
 * gets its node before it is shown.
 */
#include <gtest/gtest.h>

#include "app/assets/prefab_service.h"
#include "app/liveops/model/live_op_models.h"
#include "app/liveops/model/live_ops_progress.h"
#include "app/liveops/views/leagues/star_race_rows.h"
#include "app/map/views/episodes/banner_grand_prix.h"
#include "tests/app/support/views/test_views.h"

namespace Vantor {
namespace {

struct LeaguesViews : testing::Test, TestViews {
    /// Pooled rows wait under the list, inactive.
    Node Only() {
        std::vector<Node> rows = list.Children();
        std::erase_if(rows, [](Node row) { return !row.ActiveSelf(); });
        EXPECT_EQ(rows.size(), 1U);
        return rows.empty() ? Node() : rows.back();
    }

    // Uses `views` from the `TestViews` base, which is constructed before the members.
    SlotFactory factory{views};
    Node list = services.PrefabService().New("List");
};

TEST_F(LeaguesViews, APlaceHasItsPodiumsColourAndANameIsCutAndDrawnAsTyped) {
    // Twelve characters fit; a longer name becomes its first 9 and three dots, again 12. The count
    // goes by characters, not bytes: `Zoë Åsa Ñuñoz` has 13 and keeps `Zoë Åsa Ñ`, which is
    // already 12 bytes in UTF-8. Places outside 1 to 3, 0 included, get the plain row.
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
        // With markup off, a tag typed into a name is drawn as text and cannot colour the row.
        EXPECT_FALSE(parts->playerName->Style().markup);
        EXPECT_EQ(parts->points->Text(), "42");
        factory.Save(std::move(slot));
        EXPECT_FALSE(row.ActiveSelf()) << "back in its pool";
    }
}

TEST_F(LeaguesViews, ARewardsRowReusedFromThePoolShowsTheNoRewardsMarkOnlyForAnEmptyPack) {
    ContestRewards full;
    full.rewardTypes = {"COIN", "REWIND", "LIVES_NOLIMIT"};
    // Matched with the types by index: 500 `COIN`, 2 `REWIND`, 3600000 `LIVES_NOLIMIT`.
    full.rewardQuantities = {500, 2, 3600000};
    const ContestRewards none;
    // Full, empty, full: the second use must hide the three cells and show the mark, and the third
    // must undo both on the same row.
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
        // Cells of an earlier use may remain as inactive children, so only active ones count.
        for (const Node cell : parts->container.Children()) active += cell.ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, use.cells);
        factory.Save(std::move(slot));
    }
}

TEST_F(LeaguesViews, TheGrandPrixStripeShowsAMedalForThePodiumAndTheNumberForTheRest) {
    // Registered under the name that `Instantiate` asks for below, so this has to come first.
    driver.GetRuntime().Templates().Add(
        "Stripe",
        R"({"/Medal": {"Image": {}}, "/Avatar": {"Image": {}}, "/Place": {"Label": {}}, "/Stars": {"Label": {}}})");
    // Places 1 and 3 show the medal with an empty label, while 4 and 0 show the number, so the
    // medal needs a lower bound as well as an upper one.
    const struct {
        int position;
        const char* place;
        bool medal;
    } cases[] = {{1, "", true}, {3, "", true}, {4, "4", false}, {0, "0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const Node stripe = driver.GetRuntime().Templates().Instantiate("Stripe");
        GrandPrixPlayerStripe element(views, LeaguePlayerData{.position = c.position, .score = 77});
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
    // A marker text: if `Show` wrote to the label, even an empty string or a 0, it would be gone.
    stripe.GetOrAdd<GrandPrixPlayerStripeRefs>()->starsAmountText->SetText("before");
    GrandPrixPlayerStripe element(views, std::nullopt);
    element.SetGo(stripe);
    element.Show();
    EXPECT_EQ(stripe.GetOrAdd<GrandPrixPlayerStripeRefs>()->starsAmountText->Text(), "before");
}

}  // namespace
}  // namespace Vantor
