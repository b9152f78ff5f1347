/*
 * Follows a level from its start to its result and checks what each way through costs or gives the
 * player: lives, fuel, coins, score and the next level. The fixture is itself the running game and
 * writes the play events it hears into one list, so a test can compare their order and see that
 * none came twice. Offers to continue are kept as well, and their callbacks are called by hand,
 * also late or repeatedly. Tests that need another player or a stored device build their own game.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/setup/game_session.h"
#include "shared/storage/sqlite.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kLevel = 10;
constexpr Point kWinningArrow{0, 0};
constexpr Point kIdleArrow{0, 1};  // its car drives through
// The car from the first arrow joins the two reds on its lane and wins with the only move. The
// second arrow spends that move on an empty lane.
constexpr char kOneMove[] = R"(moves: 1
    cars: R9
    >  .  .  R  R  bin
    >  .  .  .  .  .)";

// Listens from construction on, before a test starts a level, so the first "start" is heard too.
class PlayFlow : public testing::Test, public PlayingGame {
protected:
    PlayFlow() : PlayingGame(kLevel) {
        // Makes a listener that ignores whatever arguments its event carries, so that one helper
        // serves events of different types.
        const auto note = [this](const char* what) { return [this, what](auto&&...) { heard.push_back(what); }; };
        Play().OnStart().Subscribe(listening_, note("start"));
        Play().OnLoaded().Subscribe(listening_, note("loaded"));
        Play().OnGameSettle().Subscribe(listening_, [this](GameResult result) { heard.push_back(EnumName(result)); });
        Play().OnShowLevelWin().Subscribe(listening_, note("show win"));
        Play().OnShowLevelLose().Subscribe(listening_, note("show loss"));
        Play().OnGameEnd().Subscribe(listening_, note("end"));
        // The offer is copied, callbacks included, so a test can still answer it after its game
        // has been left.
        Play().OnShowContinuesPopup().Subscribe(listening_, [this](const auto& offer) { offers.push_back(offer); });
        Services().LevelService().OnLevelConquered().Subscribe(listening_, note("conquered"));
    }

    using PlayingGame::Run;

    int Lifes() { return Services().LifeService().Lifes(); }
    int MovesLeft() { return Game().Controller().MovesLeftController().Count(); }
    LifetimeRef Listening() const { return listening_; }
    // An entry that is already in the list ends the wait at once, so clear the list first when
    // waiting for a repeat.
    void WaitToHear(const std::string& what) {
        WaitUntil([&] { return std::count(heard.begin(), heard.end(), what) > 0; }, what);
    }
    // Leaves the game undecided, with its offer open in offers[0]. The list is cleared after the
    // start, so it holds only what follows from the lost move.
    void RunOutOfMoves() {
        StartLevel(TextLevel(kOneMove, kLevel));
        heard.clear();
        Move(kIdleArrow);
        ASSERT_EQ(offers.size(), 1U);
    }

    std::vector<std::string> heard;
    std::vector<ShowPopupParameters> offers;

private:
    // Declared last and so destroyed first: before the two lists that the listeners write to, and
    // before the PlayingGame base that raises the events.
    Lifetime listening_;
};

TEST_F(PlayFlow, AWinGivesTheLifeBackAndUnlocksTheNextLevel) {
    const int coins = Services().Coins().Coins();
    StartLevel(TextLevel(kOneMove, kLevel));
    // A start takes one of the 5 lives at once; the win gives it back, which makes 5 again below.
    EXPECT_EQ(Lifes(), 4);
    EXPECT_EQ(State().gameplayCounter.Get(GameType::RegularGame, kLevel), 1);
    EXPECT_EQ(Services().LevelScore().GetPlayerScore(kLevel), 0);

    Move(kWinningArrow);
    Game().Controller().OnCompleted().Invoke(true);  // a repeated signal gives nothing more
    WaitToHear("conquered");

    EXPECT_THAT(heard, ElementsAre("start", "loaded", "Won", "show win", "conquered"));
    EXPECT_TRUE(Game().History().GameWon());
    EXPECT_EQ(Lifes(), 5);
    EXPECT_EQ(State().Level(), kLevel + 1);
    EXPECT_GT(Services().Coins().Coins(), coins);
}

TEST(Replaying, ABetterScoreOnAnOldLevelIsSaved) {
    PlayingGame game(kLevel);
    game.StartLevel(game.TextLevel(kOneMove, 8));
    game.Move(kWinningArrow);
    ASSERT_EQ(game.WaitForResult(), GameResult::Won);
    game.Step(2);
    const int score = game.Services().LevelScore().GetPlayerScore(8);

    // Loads the state again, so the score compared below has to come from what was saved. The two
    // frames stepped before this leave time for the saving.
    game.ApplicationServices().GameStateService().Load();
    game.Step(2);

    EXPECT_GT(score, 1);
    EXPECT_EQ(game.Services().LevelScore().GetPlayerScore(8), score);
    EXPECT_EQ(game.State().Level(), kLevel);
}

TEST_F(PlayFlow, DecliningTheOfferLosesOnceAndARetryCostsAnotherLife) {
    RunOutOfMoves();
    // A second signal must not open a second offer. Nothing is settled while the first one waits
    // for its answer, hence the empty list.
    Game().Session().Controller().OutOfMoves();
    EXPECT_EQ(offers.size(), 1U);
    EXPECT_THAT(heard, IsEmpty());

    // Closing twice yields a single "Lose". The life was paid at the start, so the loss takes no
    // further one and 4 remain.
    offers[0].onClose();
    offers[0].onClose();
    WaitToHear("show loss");
    EXPECT_EQ(Play().LastGameInfo()->result, GameResult::Lose);
    EXPECT_EQ(Lifes(), 4);

    // Restarting reports "Terminate" for the old game before the new "start", clears the last
    // result and takes another life, from 4 to 3.
    Play().Restart({});
    EXPECT_THAT(heard, ElementsAre("Lose", "show loss", "Terminate", "start"));
    EXPECT_FALSE(Play().LastGameInfo());
    EXPECT_EQ(Lifes(), 3);
    EXPECT_NE(Game().GameId(), offers[0].game->GameId());
    EXPECT_EQ(Game().GameId().size(), 36U);
}

TEST_F(PlayFlow, AContinueOpensTheLevelAgain) {
    RunOutOfMoves();
    // The only move is spent, so 0 and the 5 granted make 5. A continue from an ad counts as used
    // but not as paid.
    offers[0].onContinue({offers[0].game, MoveSource::Ad, 5, false});
    offers[0].onClose();  // too late

    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_EQ(Game().History().ContinuesUsed(), 1);
    EXPECT_EQ(Game().History().PaidContinuesUsed(), 0);
    Move(kWinningArrow);
    EXPECT_EQ(WaitForResult(), GameResult::Won);
}

TEST_F(PlayFlow, AContinuesBoosterIsShownWhenTheMovesHaveBeenCounted) {
    RunOutOfMoves();
    std::vector<BoostType> shown;
    Game().Boost().AddBoost(BoostSource::ContinuesPack, BoostType::CLOWN, false);
    Game().View().OnCarChanged().Subscribe(Listening(), [&](const Car& car) { shown.push_back(car.type); });
    offers[0].onContinue({offers[0].game, MoveSource::Paid, 5, true});

    // The booster may appear only between 1.75 and 1.9 seconds after the continue, not when it is
    // added.
    Run(1.75F);
    EXPECT_THAT(shown, IsEmpty());
    Run(0.15F);
    EXPECT_THAT(shown, ElementsAre(BoostType::CLOWN));
}

TEST_F(PlayFlow, TheOfferOfALevelThatWasLeftTouchesNoOther) {
    RunOutOfMoves();
    Play().Restart({});
    WaitForIntro();

    // The offer belongs to the game before the restart. Had its continue reached the new one, 6
    // moves would be left instead of 1, and the close would have left a result.
    offers[0].onContinue({offers[0].game, MoveSource::Paid, 5, true});
    offers[0].onClose();

    EXPECT_EQ(MovesLeft(), 1);
    EXPECT_FALSE(Play().LastGameInfo());
}

TEST_F(PlayFlow, SomeLevelsAreLostWithoutAnOffer) {
    // The first level is blocked right behind its arrow and is lost with moves to spare; the
    // second runs out of its single move. Neither may lead to an offer.
    for (const char* level : {"moves: 5\ncars: R9\n> # bin", "moves: 1\ncars: R9\ngoals: empty 1\n> . .\n# R #"}) {
        StartLevel(TextLevel(level, kLevel));
        Move({0, 0});
        EXPECT_EQ(WaitForResult(), GameResult::Lose) << level;
        Tap("RetryPopup/Close");
        WaitUntilGone("RetryPopup");
    }
    EXPECT_THAT(offers, IsEmpty());
}

TEST_F(PlayFlow, ARestartWithoutALifeWaitsForOne) {
    std::optional<ShowNoResourceParameters> lack;
    Play().OnShowNoResource().Subscribe(Listening(), [&](const auto& parameters) { lack = parameters; });
    // The start spends this last life, so the restart finds none. It then only asks for one and
    // leaves the first game running until the answer comes.
    Services().LifeService().SetLifesAndDispatch(1);
    const LifetimeRef first = StartLevel(TextLevel(kOneMove, kLevel)).Life();

    Play().Restart({});
    ASSERT_TRUE(lack);
    EXPECT_EQ(lack->type, ResourceType::Life);
    EXPECT_TRUE(first.Alive());

    Services().LifeService().AddLifes(2);
    lack->onSuccess();
    // The repeated answer must not start again: 2 lives less one start leave 1, and a second start
    // would leave 0.
    lack->onSuccess();
    EXPECT_FALSE(first.Alive());
    EXPECT_EQ(Lifes(), 1);
}

TEST_F(PlayFlow, GivingUpSettlesOnceAndTheRunningMoveWinsNothing) {
    StartLevel(TextLevel(kOneMove, kLevel));
    // The winning car is still moving when the game is given up. Waiting for rest lets it complete
    // its match, and still no "Won" may follow "Terminate".
    TapCell(kWinningArrow);
    Play().Manager()->GameForfeit();
    WaitForRest();
    Play().EndGame();

    EXPECT_THAT(heard, ElementsAre("start", "loaded", "Terminate", "end"));
    EXPECT_EQ(Lifes(), 4);
    EXPECT_EQ(Play().Manager(), nullptr);
}

TEST_F(PlayFlow, LeavingBeforeTheIntroCostsTheLifeAndSettlesNothing) {
    Play().StartNormalGame(TextLevel(kOneMove, kLevel), 0);
    // No frame has passed since the start, so "loaded" is never heard and there is no result to
    // report. The life is spent all the same.
    Play().Manager()->GameForfeit();
    Run(3);
    Play().EndGame();

    EXPECT_THAT(heard, ElementsAre("start", "end"));
    EXPECT_EQ(Lifes(), 4);
}

TEST_F(PlayFlow, AListenerMayLeaveTheLevelFromInsideItsEvent) {
    // The fixture subscribed first, so "Won" is noted before this listener ends the game. The win
    // is no longer shown, but the level still counts as conquered and its score is kept.
    Play().OnGameSettle().Subscribe(Listening(), [this](GameResult) { Play().EndGame(); });
    StartLevel(TextLevel(kOneMove, kLevel));
    Move(kWinningArrow);

    WaitToHear("conquered");
    EXPECT_THAT(heard, ElementsAre("start", "loaded", "Won", "end", "conquered"));
    EXPECT_GT(Services().LevelScore().GetPlayerScore(kLevel), 0);
}

TEST_F(PlayFlow, QuittingOrRestartingAtAnyFrameLeavesNothingBehind) {
    const auto level = TextLevel(kOneMove, kLevel);
    int destroyed = 0;
    int started = 0;
    ApplicationServices().GameService().OnDestroyGame().Subscribe(Listening(), [&] { ++destroyed; });

    // Every frame at first, and then more sparsely through the long animations, until the game gets to its result.
    for (int frames = 0; !Play().LastGameInfo() || Play().LastGameInfo()->result != GameResult::Won; ++started) {
        // Even rounds quit the running game before the next start; odd rounds start over it. Both
        // ways must destroy the old game exactly once.
        if (started % 2 == 0) Play().EndGame();
        Play().StartNormalGame(level, 0);
        for (int frame = 0; frame < frames; ++frame) TakesTaps() ? TapAt(ScreenPointOfCell(kWinningArrow)) : Step();
        // Grows by one up to 10 frames, then by a tenth more: 10, 12, 14, 16, 18, 20, 23. The
        // limit below ends the test if no round ever wins.
        frames += 1 + frames / 10;
        ASSERT_LT(frames, kDefaultFrameLimit);
    }
    Play().EndGame();
    heard.clear();
    Run(5);

    EXPECT_EQ(destroyed, started);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PlayFlow, ALevelThatCannotBeBuiltCostsNothing) {
    const std::function<void(BoardData&)> faults[] = {
        [](BoardData& level) { level.moves = -1; },
        [](BoardData& level) { level.fields.front().SetPosition({-3, 0}); },
    };
    AllowErrors();
    std::vector<std::shared_ptr<Board>> levels;
    // Builds a fresh level for each fault, so every start fails for one reason only.
    for (const auto& fault : faults) fault(*levels.emplace_back(TextLevel(kOneMove, kLevel))->boardData);
    levels.emplace_back(std::make_shared<Board>())->id = 987654;  // has no contents

    // Each start that fails tells the player so, on the map.
    const auto toldOnce = [this](const char* what) {
        Step(5);
        EXPECT_TRUE(IsShown("LevelUnavailablePopup/OkButton")) << what;
        // Taps only a popup that is there, so a missing one fails the check above and the
        // remaining cases still run.
        if (IsShown("LevelUnavailablePopup/OkButton")) Tap("LevelUnavailablePopup/OkButton");
        Step(30);
        EXPECT_FALSE(IsShown("LevelUnavailablePopup")) << what;
    };
    for (const auto& level : levels) {
        Play().StartNormalGame(level, 0);
        toldOnce("a level's contents");
    }
    // With the three levels above this makes the 4 errors counted below. Even a start that fails
    // this late must not announce itself or take a life.
    Play().UseSeedsForNextGame({.board = "9999"});  // fails last, when the rules are wired
    Play().StartNormalGame(TextLevel("cars: R9\n> . ? bin", kLevel), 0);
    toldOnce("a seed");

    EXPECT_THAT(Errors(), testing::Each(HasSubstr("cannot be started")));
    EXPECT_EQ(Errors().size(), 4U);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Lifes(), 5);
    EXPECT_FALSE(ApplicationServices().GameService().InGame());
    EXPECT_TRUE(Views().Screens().MenuScreen().IsShown());
    // A sound level still starts after all the refusals.
    StartLevel(TextLevel(kOneMove, kLevel));
}

// The board of the level on the device was stored before the game checked what it stores.
TEST(LevelUnavailable, AStoredBoardThatTheGameRefusesIsToldOfWhenItsLevelIsPlayedFromTheMap) {
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        const SavedPlayer device(kLevel, {});
        int boardId = 0;
        {
            // The inner scope closes this game before the database it has filled is opened and
            // changed from outside.
            PlayingGame firstStart(device, {});
            boardId = firstStart.Services().BoardService().GetBoard(kLevel)->id;
        }
        ASSERT_EQ(SqliteDatabase(device.Options().dataFolder / "Boards.db", SqliteDatabase::Access::ReadWrite)
                      .Execute("UPDATE boards SET data = json_set(data, '$.moves', -3) WHERE id = ?",
                               {std::int64_t{boardId}}),
                  1);
        PlayingGame game(device, Speaking(language));
        game.AllowErrors();
        const int lifes = game.Services().LifeService().Lifes();

        game.TapLevelOnTheMap(kLevel);
        game.TapPlay();
        game.WaitFor("LevelUnavailablePopup/OkButton");
        game.Run(1);
        game.Look("LevelUnavailablePopup",
                  Testing::BuildFolder() / "screenshots" / fmt::format("level_unavailable_{}.png", language));
        game.Tap("LevelUnavailablePopup/OkButton");
        game.WaitUntilGone("LevelUnavailablePopup");

        EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("cannot be started")));
        EXPECT_EQ(game.Services().LifeService().Lifes(), lifes);
        EXPECT_FALSE(game.ApplicationServices().GameService().InGame());
        game.TapLevelOnTheMap(kLevel);  // the map takes taps again
        game.WaitFor("PreLevelPopup");
    }
}

TEST_F(PlayFlow, EachGameTypeHasItsCostAndLeavesTheMapAlone) {
    using Level = std::shared_ptr<Board>;
    const struct {
        std::function<void(Level)> start;
        GameType type;
        int lifes, fuel;
    } cases[] = {
        {[this](Level level) { Play().StartEndlessLevelGame(level, 0); }, GameType::EndlessLevels, 1, 0},
        {[this](Level level) { Play().StarGrandPrixEndlessLevelGame(level, 0); }, GameType::EndlessLevels, 1, 0},
        {[this](Level level) { Play().StartRewardRushGame(level); }, GameType::RewardRush, 0, 0},
        {[this](Level level) { Play().StartRewardRushExtendedGame(level); }, GameType::RewardRushExtended, 0, 0},
        {[this](Level level) { Play().StartTropicalAdventureGame(level); }, GameType::TropicalAdventure, 0, 1},
    };
    Services().Fuel().SetFuelsAndDispatch(3);
    // Past the level's popups, which would cover the next board.
    Play().OnGameSettle().Subscribe(Listening(), [this](GameResult) { Play().EndGame(); });
    // The winning move gives a spent life back, so each row starts from 5 again: both endless rows
    // expect 4, not 4 and then 3. Fuel is spent by the last row alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        c.start(TextLevel(kOneMove, kLevel));
        WaitForIntro();
        EXPECT_EQ(Lifes(), 5 - c.lifes);
        EXPECT_EQ(Services().Fuel().Fuels(), 3 - c.fuel);
        Move(kWinningArrow);
        EXPECT_EQ(WaitForResult(), GameResult::Won);
        EXPECT_EQ(Play().LastGameInfo()->gameType, c.type);
    }
    // Both ways of starting an endless level advance the same progress, while the map level stays
    // where it was.
    EXPECT_EQ(Services().EndlessLevels().Progress(), 2);
    EXPECT_EQ(State().Level(), kLevel);
}

TEST_F(PlayFlow, TheFirstGameRunsWithoutTheLoader) {
    // Subscribed before the start, so that a loader shown at any moment fails the test.
    Play().OnShowGameLoader().Subscribe(Listening(), [](auto) { ADD_FAILURE(); });
    Play().StartFirstGame();
    EXPECT_EQ(WaitForIntro().Position(), 1);
}

TEST_F(PlayFlow, TheAppCanRestartInTheMiddleOfAMove) {
    StartLevel(TextLevel(kOneMove, kLevel));
    TapCell(kWinningArrow);
    Step(25);
    // The restart cuts off a move that would have won. After loading, the life is still spent and
    // the level not passed, as the win was never settled.
    Services().RestartService().RestartGame();
    Step();
    Load(*this);

    EXPECT_EQ(Lifes(), 4);
    EXPECT_EQ(State().Level(), kLevel);
}

}  // namespace
}  // namespace Vantor
