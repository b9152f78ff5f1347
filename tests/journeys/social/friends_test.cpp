/*
 * Runs up to three games in one process against one server, signs them in under different names,
 * and checks what each sees of the others: levels, pictures, and lives asked for and sent. The
 * number passed last to the second and third game keeps their data folders apart. The games meet
 * only through the server, so what one does shows in the other after a reload, a return to the
 * foreground or an entrance to the map. Friends load at most every 300 s, hence the skips of 301
 * s. Other tests cover the sign-in page, account deletion and screenshots.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_application.h"
#include "app/play/contracts/i_life_service.h"
#include "app/social/contracts/i_avatar_service.h"
#include "app/social/contracts/i_friend_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/social/contracts/i_request_service.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/social/contracts/i_social_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_view_elements.h"
#include "engine/ui/label.h"
#include "tests/journeys/social/one_server.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

constexpr const char* kPage = kSignInPage;

constexpr char kRows[] = "MessageCenterScreen/MainWindow/Content/Slots/Content";

/// Both have won a level, so that the server knows where each stands, and each has loaded the other as a friend.
void MakeFriends(const OneServer& one, PlayingGame& a, const std::string& aName, PlayingGame& b,
                 const std::string& bName) {
    // The friendship must be on the server before the reloads below: a list loaded too early would
    // lack it, and the next load would be another 300 s away.
    one.Befriend(aName, bName);
    for (PlayingGame* game : {&a, &b}) {
        // One second more than the pause between two loads of friends; without it the reload could
        // keep the old list.
        game->SkipTime(301);
        Reload(*game);
    }
}

std::string DescriptionOf(Node row) {
    return row.Find("Description").GetInChildren<Label>()->Text();
}

/// The message center's rows, each as the description that it shows.
std::vector<std::string> Rows(PlayingGame& game) {
    std::vector<std::string> rows;
    // With the message center closed there may be no such node; the loop then ends at once and the
    // result is empty. So an empty result means no rows only while the popup is known to be open.
    const Node container = game.Find(kRows);
    for (int i = 0; container && i < container.ChildCount(); ++i) {
        // A row that has been answered can stay in the tree switched off, so only active children
        // count as shown.
        if (container.Child(i).ActiveSelf()) rows.push_back(DescriptionOf(container.Child(i)));
    }
    return rows;
}

// Gives the button of the first active row whose text contains the words, so they must tell the
// rows apart: with "Cy sent you a life!" and "Cy needs a life!" both listed, "Cy" alone would take
// whichever stands first.
Node RowButton(PlayingGame& game, std::string_view words) {
    const Node container = game.Find(kRows);
    for (int i = 0; container && i < container.ChildCount(); ++i) {
        const Node row = container.Child(i);
        if (row.ActiveSelf() && DescriptionOf(row).find(words) != std::string::npos) return row.Find("ButtonAccept");
    }
    // Throwing names the missing row in the test's output, where an empty node would only fail
    // later at the tap.
    throw std::runtime_error("No row says " + std::string(words));
}

// Reloads before it opens the popup, so that the list holds what other games have sent to the
// server by now.
void OpenMessageCenter(PlayingGame& game) {
    Reload(game);
    game.Views().Popups().Social().ShowMessageCenter();
    game.WaitFor("MessageCenterScreen/MainWindow/AcceptAllButton");
    game.Run(2);
}

int Lives(PlayingGame& game) {
    return game.Services().LifeService().Lifes();
}

// Gives the first friend who stands at the level, or null if nobody does. The result points into
// the friends' own storage and is no copy, so read it before friends are loaded again.
const Friend* FriendOn(PlayingGame& game, int level) {
    const auto* friends = game.Services().FriendService().LevelToFriends().Find(level);
    return friends != nullptr && !friends->empty() ? &friends->front() : nullptr;
}

TEST(Friends, TwoGamesOnOneServerSignInBecomeFriendsAndSeeEachOthersLevelAndPicture) {
    const OneServer one;
    PlayingGame ann(20, {}, HeadlessOptions().size, one.launch);
    PlayingGame bob(30, {}, HeadlessOptions().size, one.launch, 2);
    for (PlayingGame* game : {&ann, &bob}) CloseStarRaceIntro(*game);
    // The last argument chooses the picture, counted from zero: 2 gives 3.png for Ann, and 6 below
    // gives 7.png for Bob.
    SignIn(ann, "Ann", true, 2);
    SignIn(bob, "Bob", true, 6);
    const std::string annId = ann.Services().SocialService().PlayerId();
    const std::string bobId = bob.Services().SocialService().PlayerId();
    ASSERT_FALSE(annId.empty());
    EXPECT_NE(annId, bobId);
    EXPECT_EQ(ann.Services().PlayerService().Player().playerId, annId);
    EXPECT_EQ(ann.Services().PlayerService().Player().name, "Ann");
    EXPECT_THAT(ann.Services().PlayerService().Player().url, testing::EndsWith("/social/pictures/3.png"));

    // Bob signed up with a capital letter; the server must find his account whatever the case of
    // the name.
    one.Befriend("Ann", "bob");
    // A win tells the server the new level, which the next synchronisation of each game reads.
    ann.PlaySolution(20);
    ann.WaitForResult();
    bob.PlaySolution(30);
    bob.WaitForResult();
    // Friends are loaded at most every 300 s; the levels go out at the first run after the win.
    for (PlayingGame* game : {&ann, &bob}) Reload(*game);
    // A second round, after both games have sent their levels in the first. Done in one pass, Ann
    // would load her friends before Bob's new level had reached the server.
    for (PlayingGame* game : {&ann, &bob}) {
        game->SkipTime(301);
        Reload(*game);
    }

    // Ann won level 20 and so stands at 21; likewise Bob, who won 30, is looked up at 31.
    const Friend* seenByBob = FriendOn(bob, 21);
    ASSERT_NE(seenByBob, nullptr);
    EXPECT_EQ(seenByBob->playerId, annId);
    EXPECT_EQ(seenByBob->name, "Ann");
    EXPECT_THAT(seenByBob->url, testing::EndsWith("/social/pictures/3.png"));
    const Friend* seenByAnn = FriendOn(ann, 31);
    ASSERT_NE(seenByAnn, nullptr);
    EXPECT_EQ(seenByAnn->playerId, bobId);
    EXPECT_THAT(seenByAnn->url, testing::EndsWith("/social/pictures/7.png"));

    // The picture comes from the server.
    std::optional<Sprite> picture;
    // The picture may arrive some frames later, so the callback stores it in a variable that
    // outlives the call, and the wait below watches that variable.
    bob.Services().AvatarService().Get(
        bob.Services().Life(), seenByBob->url, [&](Sprite sprite) { picture = sprite; }, false);
    bob.WaitUntil([&] { return picture.has_value(); }, "Ann's picture");
    EXPECT_EQ(picture->Size(), Vec2(140, 140));
}

TEST(FriendsLook, AFriendStandsOnTheMapWithTheirPicture) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        // Each screen size gets a new server, so the same names can sign up again on every pass.
        const OneServer one;
        PlayingGame ann(20, {}, screen, one.launch);
        PlayingGame bob(22, {}, screen, one.launch, 2);
        for (PlayingGame* game : {&ann, &bob}) CloseStarRaceIntro(*game);
        SignIn(ann, "Ann", true, 2);
        SignIn(bob, "Bob", true, 6);
        one.Befriend("Ann", "Bob");
        bob.PlaySolution(22);
        bob.WaitForResult();
        // Sends Bob's new level, 23, to the server. It must come before Ann's reload, which reads
        // it.
        Reload(bob);
        ann.SkipTime(301);
        Reload(ann);
        const Friend* bobOnTheMap = FriendOn(ann, 23);
        ASSERT_NE(bobOnTheMap, nullptr);
        EXPECT_EQ(bobOnTheMap->name, "Bob");
        ann.Services().Views().Screens().ShowMenu(SubScreenType::Map);
        ann.Run(3);
        ann.SaveScreenshot(Testing::BuildFolder() / ("screenshots/map_friend_" + std::to_string(screen.y) + ".png"));
    }
}

TEST(Friends, AThirdDataFolderSigningInAsAPlayerGetsTheirProgressBack) {
    const OneServer one;
    {
        // This game is gone before the other one starts in its own folder, so the progress found
        // there can only have come from the server.
        PlayingGame ann(20, {}, HeadlessOptions().size, one.launch);
        SignIn(ann, "Ann", true);
        ann.PlaySolution(20);
        ann.WaitForResult();
        // Gives the win time to reach the server before the game is destroyed at the end of this
        // block.
        ann.Run(1);
    }
    PlayingGame other(3, {}, HeadlessOptions().size, one.launch, 3);
    EXPECT_EQ(other.State().Level(), 3);
    // Ann's account again, with the name in lower case. Its saved level, 21, must take the place
    // of the 3 that this folder started with.
    SignIn(other, "ann", false, 0, "secret-of-Ann");
    EXPECT_EQ(other.State().Level(), 21);

    // Signing out keeps the progress on the device, and leaves nothing of the account behind.
    other.Services().SocialService().Logout();
    other.Run(1);
    EXPECT_FALSE(other.Services().SocialService().IsLoggedIn());
    EXPECT_EQ(other.Services().PlayerService().Player().playerId, "");
    EXPECT_TRUE(other.Services().FriendService().GameFriends().empty());
}

TEST(Friends, WrongPasswordsAreSaidOnThePageAndClosingItTellsNoFailure) {
    const OneServer one;
    PlayingGame ann(5, {}, HeadlessOptions().size, one.launch);
    // Creates the account and leaves it at once, so that the page below has a real name to refuse
    // a wrong password for.
    SignIn(ann, "Ann", true);
    ann.Services().SocialService().Logout();
    ann.Run(1);

    OpenSignInPage(ann);
    ann.Tap(std::string(kPage) + "/Content/Name");
    ann.Type("Ann");
    ann.Tap(std::string(kPage) + "/Content/Password");
    ann.Type("not the password");
    std::string dots;
    // One bullet for each of the 16 characters typed above, spaces included; change the text and
    // this count together.
    for (int character = 0; character < 16; ++character) dots += "\u2022";
    EXPECT_EQ(ann.Text(std::string(kPage) + "/Content/Password/Text"), dots) << "the password is hidden";
    EXPECT_EQ(ann.Text(std::string(kPage) + "/Content/Name/Text"), "Ann");
    ann.Tap(std::string(kPage) + "/SignInButton");
    // The verdict comes from the server, so this waits until the page says something and only then
    // reads it.
    const auto problem = [&] {
        ann.WaitUntil([&] { return !ann.Text(std::string(kPage) + "/Content/Problem").empty(); }, "the problem");
        return ann.Text(std::string(kPage) + "/Content/Problem");
    };
    EXPECT_EQ(problem(), "Wrong name or password.");
    // A few more guesses, and the server makes the account wait: the page says so, and not that it is away. Each wait
    // is twice the last, so a slow machine meets one soon too.
    constexpr std::string_view kWait = "Too many wrong passwords: try again later.";
    std::string said;
    // Stops at the first answer that asks to wait, or after six guesses. Any answer but the two
    // expected ones fails inside the loop, and the check after it fails if the wait never came.
    for (int guess = 0; guess < 6 && said != kWait; ++guess) {
        ann.Tap(std::string(kPage) + "/SignInButton");
        said = problem();
        if (said != kWait) EXPECT_EQ(said, "Wrong name or password.");
    }
    EXPECT_EQ(said, kWait);
    // Closed, the page is cancelled: what the page said was the whole story.
    ann.Tap(std::string(kPage) + "/Close");
    ann.WaitUntilGone("SignInPage");
    // Gives a failure popup time to appear; checked at once, its absence would prove nothing.
    ann.Run(1);
    EXPECT_FALSE(ann.IsShown("FacebookConnectFailedScreen"));
    EXPECT_TRUE(ann.IsShown(kConnect));
    EXPECT_FALSE(ann.Services().SocialService().IsLoggedIn());
}

TEST(LifeRequests, AFriendSendsTheLifeThatWasAskedForAndAcceptAllTakesTheRest) {
    const OneServer one;
    PlayingGame ann(20, {}, HeadlessOptions().size, one.launch);
    PlayingGame bob(20, {}, HeadlessOptions().size, one.launch, 2);
    PlayingGame cy(20, {}, HeadlessOptions().size, one.launch, 3);
    for (PlayingGame* game : {&ann, &bob, &cy}) CloseStarRaceIntro(*game);
    for (auto [game, name] : {std::pair(&ann, "Ann"), std::pair(&bob, "Bob"), std::pair(&cy, "Cy")}) {
        SignIn(*game, name, true);
        game->PlaySolution(20);
        game->WaitForResult();
    }
    // Ann is befriended with both, but Bob and Cy not with each other: Ann ends with two friends
    // and each of them with one. That is why Bob's list below holds Ann's ask alone.
    MakeFriends(one, ann, "Ann", bob, "Bob");
    MakeFriends(one, ann, "Ann", cy, "Cy");
    ASSERT_EQ(ann.Services().FriendService().GameFriends().size(), 2U);

    // Ann asks both; neither is offered again while the ask is open.
    ann.Services().Views().Popups().Social().ShowRequestAsk();
    ann.WaitFor("RequestAskScreen/MainWindow/SendButton");
    ann.Tap("RequestAskScreen/MainWindow/SendButton");
    ann.WaitUntilGone("RequestAskScreen");
    // One entry for each friend asked, kept with the time at which the ask runs out.
    EXPECT_EQ(ann.Services().RequestService().SentRequests().idToExpireTime.size(), 2U);
    EXPECT_TRUE(
        ann.Services().FriendService().GetRequestableFriends(ann.Services().RequestService().SentRequests()).empty());

    // Bob sends his by its row; Cy asks Ann too, and then sends and accepts everything at once.
    OpenMessageCenter(bob);
    EXPECT_THAT(Rows(bob), testing::ElementsAre("Ann needs a life!"));
    bob.Tap(RowButton(bob, "Ann"));
    bob.WaitUntil([&] { return Rows(bob).empty(); }, "the row to go");
    EXPECT_EQ(bob.Services().RequestService().RequestsCount(), 0);

    // Cy asks before answering, so that Ann later finds two rows from Cy: a life sent and a life
    // wanted.
    cy.Services().Views().Popups().Social().ShowRequestAsk();
    cy.WaitFor("RequestAskScreen/MainWindow/SendButton");
    cy.Tap("RequestAskScreen/MainWindow/SendButton");
    cy.WaitUntilGone("RequestAskScreen");
    OpenMessageCenter(cy);
    cy.Tap("MessageCenterScreen/MainWindow/AcceptAllButton");
    // Waits for both the screen and the service, since the rows can go before the requests
    // themselves are settled.
    cy.WaitUntil([&] { return Rows(cy).empty() && cy.Services().RequestService().RequestsCount() == 0; }, "accept-all");

    // Ann has one more life for Bob's, then one for Cy's with everything else, and Cy gets Ann's life.
    OpenMessageCenter(ann);
    // A known number to count from, set after the reload: Bob's life makes 2 and Cy's makes 3.
    // Sending Cy a life in the same accept-all costs Ann none.
    ann.Services().LifeService().SetLifesAndDispatch(1);
    EXPECT_THAT(Rows(ann),
                testing::UnorderedElementsAre("Bob sent you a life!", "Cy sent you a life!", "Cy needs a life!"));
    ann.Tap(RowButton(ann, "Bob sent"));
    ann.WaitUntil([&] { return Lives(ann) == 2; }, "Bob's life");
    EXPECT_EQ(Rows(ann).size(), 2U);
    ann.Tap("MessageCenterScreen/MainWindow/AcceptAllButton");
    ann.WaitUntil([&] { return ann.Services().RequestService().RequestsCount() == 0; }, "accept-all");
    EXPECT_EQ(Lives(ann), 3);
    EXPECT_TRUE(Rows(ann).empty());
    Reload(cy);
    // Asserted, not just expected: the next line reads element 0, which an empty list does not
    // have.
    ASSERT_EQ(cy.Services().RequestService().RequestsCount(), 1);
    EXPECT_EQ(cy.Services().RequestService().Requests()[0].type, PlayerRequestType::HEART_ASK_REPLY);
}

/// A won level, and the way back to the map by its won popup.
void WinAndGoBackToTheMap(PlayingGame& game, int level) {
    game.PlaySolution(level);
    game.WaitForResult();
    game.Tap("LevelWonPopup/Close");
    game.WaitUntilGone("LevelWonPopup");
    // Leaves time for the map to come in. That entrance is what fetches new requests, so the test
    // without restarts relies on it where others call Reload.
    game.Run(3);
}

// Opens the ask popup and returns the names it offers. The popup stays open, so the caller has to
// close it or send the ask.
std::vector<std::string> AskRows(PlayingGame& game) {
    game.Views().Popups().Social().ShowRequestAsk();
    // Waits for the cross and not for the send button, which is absent when there is nobody to
    // ask.
    game.WaitFor("RequestAskScreen/Close");
    game.Run(1);
    std::vector<std::string> names;
    const Node rows = game.At("RequestAskScreen/MainWindow/Content/Slots/Content");
    for (int i = 0; i < rows.ChildCount(); ++i) {
        if (rows.Child(i).ActiveSelf()) names.push_back(rows.Child(i).Find("Name").GetInChildren<Label>()->Text());
    }
    return names;
}

constexpr char kMessageCenterText[] = "MessageCenterScreen/MainWindow/Content/Description";

// Neither game is started again: a friend comes with the return to the foreground, and a request at a map entrance.
TEST(Friends, AFriendAndTheirRequestsReachTheOtherGameWithoutARestartAndEmptyListsSaySo) {
    const OneServer one;
    PlayingGame ann(20, {}, HeadlessOptions().size, one.launch);
    PlayingGame bob(20, {}, HeadlessOptions().size, one.launch, 2);
    for (auto [game, name] : {std::pair(&ann, "Ann"), std::pair(&bob, "Bob")}) {
        CloseStarRaceIntro(*game);
        SignIn(*game, name, true);
        WinAndGoBackToTheMap(*game, 20);
    }

    EXPECT_THAT(AskRows(bob), testing::IsEmpty());
    EXPECT_TRUE(bob.IsShown("RequestAskScreen/MainWindow/Content/Empty"));
    EXPECT_FALSE(bob.IsShown("RequestAskScreen/MainWindow/SendButton")) << "no Ask that would do nothing";
    bob.Tap("RequestAskScreen/Close");
    bob.WaitUntilGone("RequestAskScreen");

    one.Befriend("Ann", "Bob");
    for (PlayingGame* game : {&ann, &bob}) game->SkipTime(301);  // friends are loaded at most every 300 s
    // The steps between the two changes let the game notice that it lost the focus. Its return
    // then loads the friends, which the skipped 301 s allow.
    bob.SetFocus(false);
    bob.Step(2);
    bob.SetFocus(true);
    bob.Run(3);
    EXPECT_THAT(AskRows(bob), testing::ElementsAre("Ann"));
    EXPECT_FALSE(bob.IsShown("RequestAskScreen/MainWindow/Content/Empty"));
    bob.Tap("RequestAskScreen/MainWindow/SendButton");
    bob.WaitUntilGone("RequestAskScreen");

    // No reload here: Ann's way back to the map must bring both Bob and his ask. Level 21 is next,
    // as 20 was won during the set-up.
    WinAndGoBackToTheMap(ann, 21);
    ann.Services().Views().Popups().Social().ShowMessageCenter();
    ann.WaitFor("MessageCenterScreen/MainWindow/AcceptAllButton");
    ann.Run(2);
    ASSERT_THAT(Rows(ann), testing::ElementsAre("Bob needs a life!"));
    ann.Tap(RowButton(ann, "Bob"));
    ann.WaitUntil([&] { return Rows(ann).empty(); }, "the row to go");
    // The popup is still open when its last row goes, so the text must take the row's place
    // without a new opening.
    EXPECT_EQ(ann.Text(kMessageCenterText),
              "No messages right now. When a friend asks for a life or sends you one, it shows up here.");

    WinAndGoBackToTheMap(bob, 21);
    // Starts the count at 1, so that Ann's life must make it 2.
    bob.Services().LifeService().SetLifesAndDispatch(1);
    bob.Services().Views().Popups().Social().ShowMessageCenter();
    bob.WaitFor("MessageCenterScreen/MainWindow/AcceptAllButton");
    bob.Run(2);
    EXPECT_THAT(Rows(bob), testing::ElementsAre("Ann sent you a life!"));
    bob.Tap("MessageCenterScreen/MainWindow/AcceptAllButton");
    bob.WaitUntil([&] { return Rows(bob).empty(); }, "accept-all");
    EXPECT_EQ(Lives(bob), 2);
    EXPECT_EQ(bob.Text(kMessageCenterText),
              "No messages right now. When a friend asks for a life or sends you one, it shows up here.");
}

TEST(AccountDeletion, AConfirmedRequestMarksTheSaveAndOfflineOnlyWarns) {
    constexpr char kDelete[] = "SettingsScreen_2.0/Safe/Column/Account/Row/DeleteAccountButton";
    constexpr char kInitial[] = "AccountDeletionInitialPopup/MainWindow";
    constexpr char kConfirmation[] = "AccountDeletionConfirmationPopup/MainWindow";
    const OneServer one;
    PlayingGame ann(5, {}, HeadlessOptions().size, one.launch);
    CloseStarRaceIntro(ann);
    SignIn(ann, "Ann", true);
    // A function and not a value, since the mark is read before and after the request.
    const auto marked = [&] { return ann.Services().GameStateService().GameState().isMarkedForDeletion; };
    ann.Services().Views().Screens().ShowMenu(SubScreenType::Settings);
    // On the first popup NoButton goes on towards deletion, while YesButton keeps the account.
    const auto openConfirmation = [&] {
        ann.Tap(kDelete);
        ann.Tap(std::string(kInitial) + "/NoButton");
        ann.WaitFor(std::string(kConfirmation) + "/YesButton");
    };

    // Keeping the account opens nothing more.
    ann.Tap(kDelete);
    ann.Tap(std::string(kInitial) + "/YesButton");
    ann.WaitUntilGone("AccountDeletionInitialPopup");
    // Long enough for a confirmation to come up if the wrong button had led there.
    ann.Run(5);
    EXPECT_FALSE(ann.IsShown("AccountDeletionConfirmationPopup"));

    // The connection lost before the yes: a warning, and no mark.
    openConfirmation();
    // Switched off only now, with the confirmation already open: the connection has to be checked
    // when the player says yes, not just when the popup opens.
    ann.Services().App().SetInternetReachabilityTurnedOffManually(true);
    ann.Tap(std::string(kConfirmation) + "/YesButton");
    ann.Tap("AccountDeletionOfflineWarningPopup/MainWindow/OkButton");
    ann.WaitUntilGone("AccountDeletionOfflineWarningPopup");
    EXPECT_FALSE(marked());
    // Back online, or the next yes would end in the same warning.
    ann.Services().App().SetInternetReachabilityTurnedOffManually(false);

    openConfirmation();
    ann.Tap(std::string(kConfirmation) + "/YesButton");
    ann.Tap("AccountDeletionRequestConfirmedPopup/MainWindow/OkButton");
    ann.WaitUntilGone("AccountDeletionRequestConfirmedPopup");
    EXPECT_TRUE(marked());
    // From then on the settings say only that the request is in, online or not.
    ann.Services().App().SetInternetReachabilityTurnedOffManually(true);
    // With the mark set, the same button leads past the first two popups and, although the game is
    // offline, past the warning too.
    ann.Tap(kDelete);
    ann.WaitFor("AccountDeletionRequestConfirmedPopup/MainWindow/OkButton");
}

TEST(MessageCenterLook, SignedOutWithAnAskAndTheAskPopup) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        const std::string size = std::to_string(screen.y);
        const OneServer one;
        PlayingGame ann(20, {}, screen, one.launch);
        PlayingGame bob(20, {}, screen, one.launch, 2);
        for (PlayingGame* game : {&ann, &bob}) CloseStarRaceIntro(*game);
        // Opened before anyone signs in, when the message center offers a sign-in button in place
        // of a list.
        ann.Services().Views().Popups().Social().ShowMessageCenter();
        ann.WaitFor("MessageCenterScreen/MainWindow/Content/Empty/FacebookConnect");
        ann.Run(3);
        ann.SaveScreenshot(Testing::BuildFolder() / ("screenshots/message_center_signed_out_" + size + ".png"));
        ann.Tap("MessageCenterScreen/MainWindow/Close");
        ann.WaitUntilGone("MessageCenterScreen");

        for (auto [game, name] : {std::pair(&ann, "Ann"), std::pair(&bob, "Bob")}) {
            // Ann gets picture 2 and Bob picture 6, so that the screenshots show two different
            // faces.
            SignIn(*game, name, true, name[0] == 'A' ? 2 : 6);
            game->PlaySolution(20);
            game->WaitForResult();
        }
        MakeFriends(one, ann, "Ann", bob, "Bob");
        bob.Services().Views().Popups().Social().ShowRequestAsk();
        bob.WaitFor("RequestAskScreen/MainWindow/SendButton");
        bob.Run(3);
        bob.SaveScreenshot(Testing::BuildFolder() / ("screenshots/request_ask_" + size + ".png"));
        bob.Tap("RequestAskScreen/MainWindow/SendButton");
        bob.WaitUntilGone("RequestAskScreen");
        // Comes after Bob has sent his ask; the reload inside brings it to Ann's list.
        OpenMessageCenter(ann);
        ann.Run(3);
        ann.SaveScreenshot(Testing::BuildFolder() / ("screenshots/message_center_" + size + ".png"));
    }
}

TEST(AccountDeletionLook, EachStepOfTheRequest) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        PlayingGame game(5, {}, screen);
        ISocialPopups& popups = game.Views().Popups().Social();
        // Functions, so that each popup opens only when its turn comes and the one before it has
        // gone. The name serves both as the path to wait for and as part of the screenshot's file
        // name.
        const std::vector<std::pair<std::function<PopupPtr()>, std::string>> steps = {
            {[&] { return popups.ShowAccountDeletionInitialPopup(); }, "AccountDeletionInitialPopup"},
            {[&] { return popups.ShowAccountDeletionConfirmationPopup(); }, "AccountDeletionConfirmationPopup"},
            {[&] { return popups.ShowAccountDeletionOfflineWarningPopup(); }, "AccountDeletionOfflineWarningPopup"},
            {[&] { return popups.ShowAccountDeletionRequestConfirmedPopup(); },
             "AccountDeletionRequestConfirmedPopup"}};
        for (const auto& [show, name] : steps) {
            const PopupPtr popup = show();
            game.WaitFor(name + "/MainWindow");
            game.Run(3);
            game.SaveScreenshot(Testing::BuildFolder() /
                                ("screenshots/account_" + name + "_" + std::to_string(screen.y) + ".png"));
            // Closed directly and not by one of its buttons, which could start the step that the
            // button stands for.
            popup->Close();
            game.WaitUntilGone(name);
        }
    }
}

TEST(SignInLook, ThePageSaysThatTheNetworkIsSimulated) {
    for (const PixelSize screen : {PixelSize{450, 800}, PixelSize{450, 1000}}) {
        const OneServer one;
        PlayingGame game(5, {}, screen, one.launch);
        OpenSignInPage(game);
        game.Run(1);
        // Compares only these words, so the rest of the description can change freely.
        EXPECT_THAT(game.Text("SignInPage/Description"), testing::HasSubstr("simulated friend network"));
        game.SaveScreenshot(Testing::BuildFolder() / ("screenshots/sign_in_" + std::to_string(screen.y) + ".png"));
    }
}

}  // namespace
}  // namespace Vantor
