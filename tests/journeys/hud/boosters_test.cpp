/*
 * Plays real levels through HudGame and checks the booster slots, the tip over a padlock and the
 * free boost icon by node path. HudGame stocks two of each unlocked booster, which is where the
 * expected counts of 2 and 1 come from. Taps and moves start animations, so a check that needs the
 * settled state comes after WaitForTaps, while one that needs the state in between leaves the wait
 * out. Each test builds its own HudGame.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/game/contracts/i_game_free_boost_icon.h"
#include "app/ui/contracts/i_car_view.h"
#include "gameplay/setup/game_session.h"
#include "tests/app/support/absent/empty_shop.h"
#include "tests/journeys/hud/hud_game.h"

namespace Vantor {
namespace {

// Given to HudGame as the level: the clown in ButtonB opens only at 26, and ButtonD has a padlock
// too.
constexpr int kOnlyJokerUnlocked = 14;

// One game serves all four boosters, so each pass must leave the ribbon reading "Moves" again
// before the next slot is tapped.
TEST(BoostPanel, EachBoosterIsSelectedSentAndPaidFor) {
    const struct {
        const char* slot;
        BoostType type;
        const char* sprite;
    } boosters[] = {{"ButtonA", BoostType::JOKER, "UI/Joker"},
                    {"ButtonB", BoostType::CLOWN, "UI/Clown"},
                    {"ButtonC", BoostType::POLICE, "UI/Police"},
                    {"ButtonD", BoostType::TOWTRUCK, "UI/TowTruck"}};
    HudGame game;
    game.Start();
    for (const auto& [slot, type, sprite] : boosters) {
        SCOPED_TRACE(slot);
        game.Tap(slot);
        game.WaitForTaps();
        EXPECT_TRUE(game.Shows("CarInFrameBonus", sprite));
        EXPECT_EQ(game.Text("MovesDescriptionText"), "BOOST");
        // The file name is the same on each pass, so one booster is picked for the picture.
        if (type == BoostType::CLOWN) game.Screenshot("booster");

        // Tapping the slot only selects the booster. The move sends it, and after that the stock
        // has gone from 2 to 1, in the service and on the label alike.
        game.Move(kLane);
        game.WaitForTaps();
        EXPECT_EQ(game.State().boosts.GetBoostCount(type), 1);
        EXPECT_EQ(game.Text(fmt::format("{}/Counter", slot)), "1");
        EXPECT_EQ(game.Text("MovesDescriptionText"), "Moves");
    }
}

TEST(BoostPanel, ASecondTapCancelsAndATapDuringAMoveSelectsNothing) {
    HudGame game;
    GameSession& session = game.Start().Session();
    // The same tap is made twice: the first selects the clown, the second puts the choice back to
    // NONE.
    for (const BoostType next : {BoostType::CLOWN, BoostType::NONE}) {
        game.Tap("ButtonB");
        game.WaitForTaps();
        EXPECT_EQ(session.NextCar().type, next);
        EXPECT_EQ(game.IsShown("CarInFrameBonus"), next != BoostType::NONE);
    }
    // No wait stands between these two taps, so the second lands while the car is still moving.
    // With a WaitForTaps here it would be an ordinary selection.
    game.TapCell(kLane);
    game.Tap("ButtonB");
    game.WaitForTaps();
    EXPECT_EQ(session.NextCar().type, BoostType::NONE);
    // Still 2: neither the cancelled choice nor the tap during the move used up a booster.
    EXPECT_EQ(game.Text("ButtonB/Counter"), "2");
}

TEST(BoostPanel, AnEmptySlotAsksToBuyUnlessItIsFree) {
    HudGame game;
    // These calls override the two boosters that the HudGame constructor handed out, and come
    // before Start so that the level opens with empty slots.
    game.Boosts().SetBoostAmount(BoostType::JOKER, 0);
    game.Boosts().SetBoostAmount(BoostType::CLOWN, 0);
    IGame& level = game.Start();
    std::vector<BoostType> offered;
    game.Boosts().OnShowBuyBoost().Subscribe(level.Life(), [&](BoostType type) { offered.push_back(type); });

    // The clown's stock stays at 0. It is made infinite in the service and free on the panel,
    // which are two separate settings.
    game.Boosts().SetInfinite(BoostType::CLOWN, true);
    game.Hud().BoostPanel().SetIsFreeBoost(BoostType::CLOWN, true);
    // Only the screenshot shows this slot; no check below looks at the police booster.
    game.Hud().BoostPanel().SetInfinite(BoostType::POLICE, true);
    EXPECT_TRUE(game.IsShown("ButtonA/Child/Button"));
    EXPECT_FALSE(game.IsShown("ButtonB/Child/Button"));
    game.Screenshot("slots");

    game.Tap("ButtonB");
    game.WaitForTaps();
    // The clown is already selected here. The tap on the empty joker slot must raise the offer
    // without replacing that choice, and the single entry in `offered` also shows that the clown's
    // tap raised none.
    game.Tap("ButtonA");
    EXPECT_EQ(level.Session().NextCar().type, BoostType::CLOWN);
    EXPECT_THAT(offered, testing::ElementsAre(BoostType::JOKER));
}

TEST(BoostPanel, HeldBackCountsRunUpOnRefresh) {
    HudGame game;
    game.Start();
    IBoostPanel& panel = game.Hud().BoostPanel();
    panel.SetAutoUpdateBoostCountTexts(false);
    // The amount goes down once on its way, from 5 to 4, and the label must stay at the old 2
    // throughout.
    for (const int count : {5, 4, 9}) game.Boosts().SetBoostAmount(BoostType::JOKER, count);
    EXPECT_EQ(game.Text("ButtonA/Counter"), "2");

    // Starts the label running from 2 to the latest amount, 9. After 0.3 seconds it must be
    // strictly in between, so 3 to 8; a jump straight to 9 would fail.
    panel.Refresh();
    game.Run(0.3F);
    EXPECT_THAT(std::stoi(game.Text("ButtonA/Counter")), testing::AllOf(testing::Gt(2), testing::Lt(9)));
    game.Run(1);
    EXPECT_EQ(game.Text("ButtonA/Counter"), "9");
}

TEST(Tips, ALockedBoosterSaysWhenItOpensAndTheTipGivesWay) {
    HudGame game(kOnlyJokerUnlocked);
    game.Start();
    game.Tap("ButtonB/Padlock");
    EXPECT_THAT(game.Text("TipRect/Description"), testing::HasSubstr("level 26"));
    // The first tip is still open, so this tap must move it to the other slot, where it shows a
    // different corner.
    game.Tap("ButtonD/Padlock");
    game.Run(0.3F);
    EXPECT_TRUE(game.IsShown("TipRect/Corner4"));
    EXPECT_FALSE(game.IsShown("TipRect/Corner2"));
    game.Screenshot("tip");

    // Each entry must close an open tip by itself. The restart stands last.
    const std::function<void()> waysToClose[] = {
        [&] { game.Tap("ButtonD/Padlock"); }, [&] { game.Tap("TipRect/Tip"); },
        [&] { game.Press(Key::Escape); },     [&] { game.Move(kLane); },
        [&] { game.Play().Restart({}); },
    };
    for (const auto& close : waysToClose) {
        close();
        game.WaitUntilGone("TipRect", 30);
        // A restart plays the intro again and a move keeps the board busy, so both waits must pass
        // before the padlock is tapped to open the tip for the next entry.
        game.WaitForIntro();
        game.WaitForTaps();
        game.Tap("ButtonD/Padlock");
        game.Run(0.3F);
    }
}

TEST(FreeBoostIcon, ComesAfterTheFirstMoveAndStaysAwayOnceClaimed) {
    // Offers a video for the GameBoost placement alone, and only once `video` is set, so one game
    // can be played without a video and then with one.
    struct Ads final : EmptyAdsService {
        bool IsActive(Placement placement) const override { return video && placement == Placement::GameBoost; }
        bool video = false;
    };
    // Filled in by the prepare callback, which runs inside the HudGame constructor, so it must be
    // declared first and can be used only after `game` exists.
    Ads* ads = nullptr;
    HudGame game(HudGame::kEverythingUnlocked,
                 [&](PlayingGame& game) { MakeDouble<IAdsService, Ads>(game.ServiceDoubles(), &ads); });
    game.Start();
    game.Move(kLane);
    EXPECT_FALSE(game.IsShown("IconFreeBoost")) << "there is no video";

    ads->video = true;
    game.Start();
    // A video is available now, but the icon must still wait for the first move of the new game.
    EXPECT_FALSE(game.IsShown("IconFreeBoost"));
    game.Move(kLane);
    game.Run(0.5F);
    EXPECT_TRUE(game.CanTap(game.At("IconFreeBoost/IconButton")));
    game.Screenshot("free_boost");
    // Checked straight after the tap, with no wait, as the icon must refuse taps while the car is
    // moving.
    game.TapCell(kLane);
    EXPECT_FALSE(game.CanTap(game.At("IconFreeBoost/IconButton")));

    // Hides the icon directly instead of tapping it. The video is still on offer, so only the
    // hiding can keep the icon away after the next move.
    game.Services().ViewService().CarView().GameFreeBoostIcon().Hide();
    game.Move(kLane);
    EXPECT_FALSE(game.IsShown("IconFreeBoost"));
}

}  // namespace
}  // namespace Vantor
