/*
 * Shows the losing popups one after another on screens of different heights, saves a picture of
 * them and measures their layout. LookAndHide does the common work: it waits, takes the
 * screenshot, checks cover, buttons and labels, then hides the popup so that the next one starts
 * on a clear screen. The later tests measure what may not overlap, the loss banner against its
 * title and the coins against the HUD and the offer.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "tests/journeys/losing/losing_game.h"
#include "tests/journeys/support/popup_cover.h"

namespace Vantor {
namespace {

// The buttons at the foot of a frame stand on its panel, the last at most half below it, and what each says (its
// price, the moves of its video) stands on it.
void ExpectButtonsOnThePanel(const PopupPtr& popup, std::string_view name) {
    const Node frame = popup->Go().Find("MainWindow");
    // A popup without a MainWindow or a Buttons column passes unchecked, so this helper can be
    // called for any popup.
    const Node column = frame ? frame.Find("Buttons") : Node();
    if (!column) return;
    for (const Node row : column.Children()) {
        if (!row.ActiveInHierarchy()) continue;
        // The centre of a row has to lie inside the frame, which lets up to half of a symmetric
        // button hang below the edge.
        EXPECT_TRUE(frame.WorldRect().Contains(row.WorldRect().Center())) << name << ": " << row.Path();
        for (const Ref<Label>& label : row.GetAllInChildren<Label>()) {
            EXPECT_TRUE(row.WorldRect().Contains(label->GetNode().WorldRect().Center()))
                << name << ": " << label->Text() << " beside " << row.Path();
        }
    }
}

// Takes a popup that is already shown. The nodes in lifted are passed on to the cover check as
// those allowed to stand above the dimming, and the name is used for both the picture and the
// failure messages.
void LookAndHide(LosingGame& game, const PopupPtr& popup, std::string_view name,
                 const std::vector<std::string_view>& lifted) {
    game.Run(1.1F);
    const Rect screen = popup->Go().WorldRect();
    game.SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("losing_{}.png", name));
    ExpectPopupCoversScreen(game, name, lifted);
    ExpectButtonsOnThePanel(popup, name);
    for (const Ref<Label>& label : popup->Go().GetAllInChildren<Label>()) {
        const Rect place = label->GetNode().WorldRect();
        // A list that scrolls may hold more than the screen does.
        const bool scrolls = static_cast<bool>(label->GetNode().GetInParents<ScrollView>());
        // Both corners are tested, so a label that is cut off at a single edge fails as well.
        EXPECT_TRUE(scrolls || (screen.Contains(place.min) && screen.Contains(place.max)))
            << name << ": " << label->Text();
        // Translation keys such as FTUE_Map_TapLevel contain underscores, so one in a shown text
        // points to a key that was never translated.
        EXPECT_EQ(label->Text().find('_'), std::string::npos) << name << ": " << label->Text();
    }
    game.Views().Popups().Manager().Hide(popup.get());
}

// The offers to play on and the free booster keep the moves and the car in sight over their dimming.
constexpr std::string_view kRibbon = "RibbonPanel";

TEST(LosingLook, EveryPopupIsTranslatedAndOnScreen) {
    for (const int height : {960, 1200}) {
        LosingGame game(24, {540, height});
        ILosingPopups& popups = game.Popups();
        // Puts the height before the name, so that the two rounds write separate pictures: "quit"
        // at 960 becomes losing_960_quit.png.
        const auto look = [&](const PopupPtr& popup, std::string_view name,
                              const std::vector<std::string_view>& lifted = {}) {
            LookAndHide(game, popup, fmt::format("{}_{}", height, name), lifted);
        };
        // The same call yields different popups below, depending on the losing flow and the level
        // in play, so it is made afresh each time.
        const auto offer = [&] { return popups.ShowBuyContinuesPopup(game.Game(), {}, {}); };
        game.StartLevel(24);
        look(offer(), "out_of_moves", {kRibbon});
        look(popups.ShowRewardWithMovesDisplayer(
                 {{{Reward::Of(RewardType::REWIND, 1), Reward::Of(RewardType::COIN, 100)}}, 5}),
             "displayer");
        look(popups.ShowQuitLevel(), "quit");
        look(popups.ShowResetLevel(), "reset");
        look(popups.ShowBuyBoost(BoostType::TOWTRUCK), "buy_boost");
        look(popups.ShowLifes(), "lives");
        look(popups.ShowLifesConfirm(), "confirm");
        look(popups.ClaimFreeBoostPopup(), "free_boost", {kRibbon});
        look(popups.ShowNewBoostBehaviourPopup(), "boost_behaviour");
        // With no lives left, the same lives popup is looked at a second time in its other state.
        game.Lifes().SetLifesAndDispatch(0);
        look(popups.ShowLifes(), "no_lives");
        popups.ShowNoLifes();
        // Without coins the buy button leads to the payments screen, which is how that screen gets
        // opened here.
        game.SetCoins(0);
        game.Tap("NoLifesPopup/BuyButton");
        game.WaitFor("PaymentsScreen");
        // The coins stand over the shop, to show what the player buys with.
        look(game.Views().Popups().Manager().Active(), "payments", {"CoinTop"});
        // Hiding the payments screen uncovers the popup it was opened from, which has to be closed
        // before the next offer is shown.
        game.Tap("NoLifesPopup/Close");
        game.WaitForNoPopup();
        // This stays off for the rest of the round, so the free moves offer is also seen in the
        // older flow.
        game.SetLosingFlow(false);
        look(offer(), "two_offers", {kRibbon});
        game.Play().Reload(game.TextLevel(LosingGame::kOneMove, 1));
        game.WaitForIntro();
        look(offer(), "free_moves", {kRibbon});
        // The fuel popup is looked at without and then with the refill on sale, so the flag has to
        // change before each call.
        game.Content().gatekeeper->front()->fuelRefillEnabled = false;
        look(popups.ShowNoFuel(), "no_fuel");
        game.Content().gatekeeper->front()->fuelRefillEnabled = true;
        look(popups.ShowNoFuel(), "buy_fuel");
    }
}

TEST(LosingLook, TheLastQuestionBeforeALossShowsWhatItCostsUnderItsTitle) {
    for (const int height : {960, 1200}) {
        LosingGame game(LosingGame::kEverythingUnlocked, {540, height});
        // With this flow on, closing the offer asks for confirmation first, which is the popup
        // under test.
        game.SetLosingFlow(true);
        game.RunOutOfMoves();
        game.Tap("OutOfMovesPopup/Close");
        const Node banner = game.WaitFor("LossConfirmationPopup/DynamicUiPlaceholder");
        const PopupPtr question = game.Views().Popups().Manager().Active();
        game.Run(1.1F);
        // An empty intersection means that the banner and the title ribbon do not overlap. It is
        // measured before LookAndHide, which hides the popup at its end.
        EXPECT_TRUE(banner.WorldRect().Intersection(question->Go().At("MainWindow/Ribbon").WorldRect()).Empty());
        LookAndHide(game, question, fmt::format("{}_loss_confirmation", height), {kRibbon});
    }
}

TEST(LosingLook, TheCoinsOverAnOfferLeaveTheHudAndTheOfferInSight) {
    // The third screen has a 3:4 shape, wider for its height than the others, which leaves less
    // room above and below the offer.
    for (const PixelSize screen : {PixelSize{540, 960}, PixelSize{540, 1200}, PixelSize{720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        LosingGame game(24, screen);
        game.StartLevel(24);
        const PopupPtr offer = game.Popups().ShowBuyContinuesPopup(game.Game(), {}, {});
        game.Run(1.1F);
        const Rect coins = offer->Go().At("Safe/Coins").WorldRect();
        const Rect screenRect = offer->Go().WorldRect();
        EXPECT_TRUE(screenRect.Contains(coins));
        const Node hud = game.Hud().Go();
        for (const char* part :
             {"TopPanelObjectives/Goals", "TopPanelObjectives/Score", "TopPanelScore", "BottomPanel"}) {
            // Measured with the offer still open, as both the HUD and the coins must be readable
            // at the same time.
            EXPECT_TRUE(coins.Intersection(hud.At(part).WorldRect()).Empty()) << part;
        }
        EXPECT_TRUE(coins.Intersection(offer->Go().At("MainWindow").WorldRect()).Empty());
    }
}

}  // namespace
}  // namespace Vantor
