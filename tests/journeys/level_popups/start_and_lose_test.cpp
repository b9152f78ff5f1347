/*
 * Plays through what comes before and after a lost level: the start popup, trying again, running
 * out of lives, and the video that gives extra moves. Most tests make a fresh game, open a popup
 * through PopupGame, press buttons by their node path and then read lives, texts or the running
 * game. Lives serve as the count of starts, since each start takes one. Where a new game should
 * follow an old one, the old id is noted first and compared later.
 */
#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/startup/contracts/i_startup_popups.h"
#include "app/ui/hand_drawer.h"
#include "engine/ui/label.h"
#include "shared/text.h"
#include "tests/journeys/level_popups/popup_game.h"

namespace Vantor {
namespace {

constexpr int kLevel = 12;

TEST(LevelStartPopup, PlayStartsOnceAndTheBackKeyCannotUndoIt) {
    PopupGame game(kLevel);
    int closed = 0;
    game.OpenStart(kLevel, [&] { ++closed; });
    EXPECT_EQ(game.Text("PreLevelPopup/Title"), "Level 12");
    EXPECT_EQ(game.Text("CoinRewardIndicator"), "Reward: 25");

    game.Tap("PreLevelPopup/ButtonPlayNoFreeMoves");
    // The second tap goes by screen point and the back key follows at once, both after Play has
    // been chosen. Neither may start the level again nor close the popup as if the player had left
    // it.
    game.TapAt(game.ScreenPointOf(game.At("PreLevelPopup/ButtonPlayNoFreeMoves")));
    game.Back();

    EXPECT_EQ(game.WaitForIntro().Position(), kLevel);
    // One start leaves 4 lives; a second would have left 3.
    EXPECT_EQ(game.Lifes(), 4);
    EXPECT_EQ(closed, 0);
}

TEST(LevelStartPopup, PlayStillWorksAfterAnotherPopupHasCoveredIt) {
    PopupGame game(kLevel);
    game.OpenStart(kLevel - 1);
    // Level 11 already lies behind a player at level 12, so there is no reward to promise.
    EXPECT_FALSE(game.IsShown("CoinRewardIndicator"));
    // The coin popup goes by itself, so the start popup is covered and uncovered without a press
    // that might reach its own buttons.
    game.Popups().ShowLevelWonCoinAnimation({0, 0}, {0, 5}, 1);
    game.WaitFor("LevelWonCoinAnimationPopup");
    game.WaitUntilGone("LevelWonCoinAnimationPopup");

    game.Tap("PreLevelPopup/ButtonPlayNoFreeMoves");
    EXPECT_EQ(game.WaitForIntro().Position(), kLevel - 1);
}

TEST(LevelStartPopup, EveryLevelOfTheMapSaysWhatToDo) {
    PopupGame game(kLevel);
    for (int position = 1; position <= game.ApplicationServices().BoardService().MaxPosition(); ++position) {
        game.OpenStart(position);
        const Node popup = game.At("PreLevelPopup");
        int texts = 0;
        for (const auto& label : popup.GetAllInChildren<Label>()) {
            EXPECT_EQ(label->Text().find("!("), std::string::npos) << position;
            // Counts the description labels that carry words. A count of 0 is a level that does
            // not say what to do, and 2 is a popup with two descriptions filled at once.
            if (label->GetNode().Name().starts_with("Description") && !label->Text().empty()) ++texts;
        }
        EXPECT_EQ(texts, 1) << position;
        game.Back();
        // The next turn looks the popup up by the same name, so this one has to be gone first or
        // its texts could be read again.
        game.WaitUntilGone("PreLevelPopup");
    }
}

TEST(LevelStartPopup, ALevelWithoutGoalsIsShownAsOneToEmpty) {
    PopupGame game(kLevel);
    const auto board = game.TextLevel(PopupGame::kOneMove, kLevel);
    board->boardData->SetTargets({});
    game.Popups().ShowLevelStart(board, GameType::RegularGame);
    game.WaitFor("PreLevelPopup/DescriptionOnly");
}

TEST(LevelStartPopup, AnEventsBoardPromisesNoCoins) {
    PopupGame game(kLevel);
    // Position 17 is ahead of the player at 12, so the missing coin reward comes from the game
    // type and not from a replay.
    game.Popups().ShowLevelStart(game.TextLevel(PopupGame::kOneMove, kLevel + 5), GameType::TropicalAdventure);
    game.WaitFor("PreLevelPopup/FuelButtonPlay");
    EXPECT_TRUE(game.IsShown("FuelTop"));
    EXPECT_FALSE(game.IsShown("CoinRewardIndicator"));
}

TEST(LevelStartPopup, TheFirstHardLevelLeavesOnlyPlayAndOnlyOnce) {
    const int hard = 18;
    PopupGame game(hard);
    // Ties the number above to the content: if the first hard level moves, the test stops here
    // instead of waiting for a hand that does not come.
    ASSERT_EQ(game.ApplicationServices().BoardService().FirstHardPosition(), hard);
    game.OpenStart(hard);
    game.Run(1);
    // Another popup may have come up over the start popup. It is closed so that the start popup is
    // on top again before the hand is awaited.
    if (game.Views().Popups().Manager().PopupStack().size() > 1) game.Views().Popups().Manager().Active()->Close();
    game.WaitUntil([&] { return game.Views().HandDrawer().Active(); }, "the hand");
    EXPECT_FALSE(game.CanTap(game.At("PreLevelPopup/Close")));
    EXPECT_TRUE(game.CanTap(game.At("PreLevelPopup/ButtonPlayNoFreeMoves")));

    // The back key still closes the popup while its Close button is out of reach, and the hand
    // must go with it.
    game.Back();
    game.WaitUntilGone("PreLevelPopup");
    EXPECT_FALSE(game.Views().HandDrawer().Active());
    game.OpenStart(hard);
    // On the second opening Close is within reach again, and the tap itself is the check.
    game.Tap("PreLevelPopup/Close");
}

TEST(LostLevel, TryingAgainCostsOneMoreLifeInBothFlows) {
    for (const bool losingFlow : {true, false}) {
        SCOPED_TRACE(losingFlow);
        PopupGame game(kLevel);
        game.SetLosingFlow(losingFlow);
        game.Lose();
        // Noted before trying again, because the game it belongs to is about to be replaced.
        const std::string lost = game.Game().GameId();

        // The flows differ in their steps: with the losing flow on, the retry popup has the play
        // button itself, while with it off the lose popup comes first and leads to the start
        // popup.
        if (!losingFlow) {
            EXPECT_EQ(game.Text("LevelLosePopup/Counter"), "0/1");
            game.Tap("LevelLosePopup/ButtonRetryPromo");  // under the content's rescue pack
        }
        game.Tap(losingFlow ? "RetryPopup/ButtonPlayNoFreeMoves" : "PreLevelPopup/ButtonPlayNoFreeMoves");
        game.Back();
        game.WaitForAnotherGame(lost);
        // The lost game took one life and the new one another, and the back key pressed after Play
        // changes nothing.
        EXPECT_EQ(game.Lifes(), 3);
    }
}

// After a loss the popup's words say something of their own, rather than the "Try again" of both its buttons, in every
// language.
TEST(LostLevel, TheRetryPopupsWordsAreNotItsButtons) {
    for (const char* language : kEveryLanguage) {
        SCOPED_TRACE(language);
        PopupGame game(kLevel, Speaking(language));
        game.SetLosingFlow(true);
        game.Lose();
        game.WaitFor("RetryPopup/ButtonPlayNoFreeMoves");
        // Both texts are lowered so that a difference in capitals cannot hide a repeat. An empty
        // button text would be found at position 0 and fail too.
        const std::string words = Jastrel::Shared::ToLower(game.Text("RetryPopup/DescriptionText"));
        const std::string button = Jastrel::Shared::ToLower(game.Text("RetryPopup/ButtonPlayNoFreeMoves/Text"));
        EXPECT_EQ(words.find(button), std::string::npos) << "\"" << words << "\" repeats \"" << button << "\"";
    }
}

TEST(LostLevel, TheBackKeyAlwaysLeadsOffTheBoard) {
    // Each case is a place to press back from: the retry popup, the lose popup, the start popup
    // reached from it, and what follows Play with no lives left. The taps lead there after the
    // loss.
    const struct {
        bool losingFlow;
        int lifes;
        std::vector<const char*> taps;
    } cases[] = {
        {true, 4, {}},
        {false, 4, {}},
        {false, 4, {"LevelLosePopup/ButtonRetryPromo"}},
        {true, 0, {"RetryPopup/ButtonPlayNoFreeMoves"}},
    };
    // One game serves all the cases, so each must end on the map before the next can lose a level;
    // the assertion below stops the test otherwise.
    PopupGame game(kLevel);
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        game.SetLosingFlow(c.losingFlow);
        game.Lose();
        // Set after the loss, so the life spent on that game is out of the count and leaving must
        // keep the number exactly.
        game.Services().LifeService().SetLifesAndDispatch(c.lifes);
        for (const char* button : c.taps) game.Tap(button);

        // The limit of 200 presses turns a popup that cannot be left into a failure instead of an
        // endless loop.
        for (int presses = 0; presses < 200 && !game.OnMap(); ++presses) game.Back();
        ASSERT_TRUE(game.OnMap());
        EXPECT_EQ(game.Lifes(), c.lifes);
        game.Run(2);
    }
}

TEST(LostLevel, WithoutLivesTryingAgainEndsOnTheMapOrInTheLevelOnceLivesAreBought) {
    for (const bool buy : {true, false}) {
        SCOPED_TRACE(buy);
        PopupGame game(kLevel);
        game.Lose();
        const std::string lost = game.Game().GameId();
        game.Services().LifeService().SetLifesAndDispatch(0);
        game.Tap("RetryPopup/ButtonPlayNoFreeMoves");
        if (buy) {
            game.Tap("NoLifesPopup/BuyButton");
            game.Tap("ConfirmScreen/OkButton");
            // The purchase carries on into the level without another press on Play.
            game.WaitForAnotherGame(lost);
            // The new game has already taken its life out of the bought ones.
            EXPECT_EQ(game.Lifes(), 4);
        } else {
            game.Tap("NoLifesPopup/Close");
            game.WaitUntil([&] { return game.OnMap() && game.NoPopup(); }, "the map without a popup");
            // Being on the map is not enough: the lost game must be put away too.
            EXPECT_EQ(game.Play().Manager(), nullptr);
        }
    }
}

}  // namespace
}  // namespace Vantor

namespace Vantor {
namespace {

constexpr char kVideo[] = "PreLevelPopup/ButtonFreeMoves/AdsButton/Ready";

void WaitForVideo(PopupGame& game) {
    // Being shown is asked first, so the node is looked up for tapping once it is there. Both are
    // needed, as a shown button may still be covered.
    game.WaitUntil([&] { return game.IsShown(kVideo) && game.CanTap(game.At(kVideo)); }, "the video's button");
}

// From the level's button on the map, as a player opens it.
TEST(LevelStartVideo, OnlyAVideoSeenToItsEndStartsTheLevelWithItsMoves) {
    PopupGame game(kLevel);
    game.TapLevelOnTheMap(kLevel);
    game.WaitFor("PreLevelPopup");
    EXPECT_EQ(game.Text("ButtonFreeMoves/Badge"), "+3");
    WaitForVideo(game);

    // A skipped video leaves the popup as it was, and one seen to its end starts the level with its moves.
    game.Tap(kVideo);
    game.Tap("AdScreen/MainWindow/Skip");
    game.WaitUntilGone("AdScreen");
    // The button has to be ready a second time before it can be tapped again, and no game may have
    // begun meanwhile.
    WaitForVideo(game);
    EXPECT_EQ(game.Play().Manager(), nullptr);

    game.Tap(kVideo);
    game.WaitFor("AdScreen/MainWindow/Skip");
    // Lets the video play to its end, after which it is left by Close and not by Skip.
    game.Run(5.5F);
    game.Tap("AdScreen/MainWindow/Close");
    EXPECT_EQ(game.WaitForIntro().Position(), kLevel);
    EXPECT_EQ(game.Game().Settings().extraMoves, 3);
    // The extra moves are kept apart from the board's own, so the label shows their sum: a board
    // of 20 moves would read 23.
    EXPECT_EQ(game.Text("MovesLeftText"), std::to_string(game.Game().Settings().moves + 3)) << "the board's own and 3";
    EXPECT_EQ(game.Lifes(), 4);
    // Two videos were opened, but the skipped one does not count as watched.
    EXPECT_EQ(game.State().adsStats[Placement::StartLevelMoves].watched, 1);
}

// The level start's two green buttons say what each gives: Play, and the video's extra moves, apart from Play's word,
// in every language.
TEST(LevelStartVideo, NamesItsPrizeApartFromPlay) {
    for (const char* language : kEveryLanguage) {
        SCOPED_TRACE(language);
        PopupGame game(kLevel, Speaking(language));
        game.OpenStart(kLevel);
        WaitForVideo(game);
        const std::string play = game.Text("PreLevelPopup/ButtonPlayNoFreeMoves/Text");
        const std::string video = game.Text(std::string(kVideo) + "/Text");
        EXPECT_FALSE(video.empty());
        EXPECT_NE(video, play) << "both green buttons say \"" << play << "\"";
    }
}

// A level that begins while a video is up, after the game has lost the focus and had it back: its loading screen
// waits behind the video, and must not come out over the board, where nothing closes it, once the video has gone.
TEST(LevelStartVideo, ALoadingScreenThatWaitedBehindAVideoGoesWithoutBeingSeen) {
    PopupGame game(kLevel);
    game.TapLevelOnTheMap(kLevel);
    game.WaitFor("PreLevelPopup");
    WaitForVideo(game);
    game.Tap(kVideo);
    game.WaitFor("AdScreen/MainWindow/Skip");
    bool began = false;
    // Asked for while the video is up, so the loader has to wait behind it; its callback marks
    // that the level has begun.
    game.Views().Popups().Startup().ShowGameLoader([&] { began = true; });
    game.SetFocus(false);
    game.Run(0.5F);
    game.SetFocus(true);
    game.Run(2);
    // Without this the last check would pass for a loader that had never finished its work.
    ASSERT_TRUE(began) << "the level begins after its second, seen or not";
    game.Tap("AdScreen/MainWindow/Skip");
    game.WaitUntilGone("AdScreen");
    game.Run(2);
    EXPECT_FALSE(game.IsShown("LevelLoaderScreen"));
}

TEST(LevelStartVideo, WithoutALifeTheVideoLeadsToTheLivesAndShowsNoAd) {
    PopupGame game(kLevel);
    // Lives are taken away before the popup opens, and the video's button must still become ready.
    game.Services().LifeService().SetLifesAndDispatch(0);
    game.OpenStart(kLevel);
    WaitForVideo(game);
    game.Tap(kVideo);
    // Lives come before the video, so the player does not watch one for a level that cannot start.
    game.WaitFor("NoLifesPopup");
    EXPECT_FALSE(game.IsShown("AdScreen"));
    EXPECT_EQ(game.State().adsStats[Placement::StartLevelMoves].watched, 0);
}

}  // namespace
}  // namespace Vantor
