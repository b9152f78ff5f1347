/*
 * Plays small levels written as text in the running game and checks what its services make of the
 * moves. A test builds a PlayingGame for a player at some level, starts a board, then drives it
 * with taps, moves and stepped frames. What takes time is seen only after the frames for it have
 * been stepped.
 */
#include <gmock/gmock.h>

#include "app/assets/prefab_service.h"
#include "app/foundation/event_service.h"
#include "app/framework/z_analytics.h"
#include "app/game/contracts/i_suggest_boost_behaviour.h"
#include "app/tutorial/tutorial_prompt_behaviour.h"
#include "app/ui/contracts/i_car_views.h"
#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/setup/game_session.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using Type = InputEvent::Type;

constexpr int kLevel = 10;
// Every car drives through.
constexpr char kLanes[] = R"(moves: 7
    cars: R9
    >  .  .  .
    >  .  .  .
    >  .  .  .
    #  R  #  bin)";

// The cars come in the order of the next line. Each blue one completes three on a top lane, and
// the red one sent on row 5 stops in column 2 between the reds above and below, for four.
constexpr char kThreeMatches[] = R"(next: B B G R
    >  .  .  B  B  #
    >  .  .  B  B  #
    >  .  .  .  .  .
    #  #  R  #  G  #
    #  #  R  #  #  #
    >  .  .  #  #  #
    #  #  R  #  #  bin)";

TEST(BoardInput, OnlyAWholeTapOnOneArrowOfARestingBoardSendsACar) {
    PlayingGame game(kLevel);
    const IGameHistory& history = game.StartLevel(game.TextLevel(kLanes, kLevel)).History();
    game.WaitUntil([&] { return game.TakesTaps(); });
    const Vec2 arrow = game.ScreenPointOfCell({0, 0});
    const Vec2 other = game.ScreenPointOfCell({0, 1});
    // Counts the moves that one gesture makes. Waiting before the second reading also means that
    // the next gesture starts on a resting board.
    const auto movesAfter = [&](const auto& gesture) {
        const int before = history.MovesUsed();
        gesture();
        game.WaitUntil([&] { return game.TakesTaps(); });
        return history.MovesUsed() - before;
    };

    EXPECT_EQ(movesAfter([&] { game.TapAt(game.ScreenPointOfCell({2, 1})); }), 0) << "no arrow";
    EXPECT_EQ(movesAfter([&] { game.TapAt(game.ScreenPointOfCell({3, 4})); }), 0) << "outside";
    EXPECT_EQ(movesAfter([&] { game.DragAt(arrow, other); }), 0) << "two arrows";
    // The press loses the window before it is released, so it must not become a tap when focus
    // returns.
    const auto interrupted = [&] {
        game.Pointer(Type::PointerDown, arrow);
        game.SetFocus(false);
        game.SetFocus(true);
    };
    EXPECT_EQ(movesAfter(interrupted), 0);
    const auto withinAFrame = [&] {
        for (const Type type : {Type::PointerDown, Type::PointerUp}) {
            game.Platform().Window().Post({.type = type, .position = arrow});
        }
        game.Step();
    };
    EXPECT_EQ(movesAfter(withinAFrame), 1);

    std::vector<Point> pressed;
    game.ApplicationServices().EventService().AddListener<PlayerInputEvent>(
        game.Game().Life(), [&](const PlayerInputEvent& event) { pressed.push_back(event.position); });
    // The second tap arrives while the first one's move is still running. Only row 1, tapped
    // first, is reported and counted.
    const auto twoTaps = [&] {
        game.TapAt(other);
        game.TapAt(arrow);
    };
    EXPECT_EQ(movesAfter(twoTaps), 1);
    EXPECT_THAT(pressed, ElementsAre(Point{0, 1}));
}

TEST(GameHistory, RecordsTheGameAndOutlivesIt) {
    PlayingGame game(kLevel);
    // Shared ownership keeps the game object alive past EndGame(), so that its history can be read
    // afterwards.
    const auto played = game.StartLevel(game.TextLevel(kThreeMatches, kLevel)).shared_from_this();
    // The run of four earns the joker that is sent last.
    for (const int row : {0, 1, 2, 5, 2}) game.Move({0, row});
    game.Play().EndGame();
    game.Step(2);

    const IGameHistory& history = played->History();
    // A move is the car's letter, then the arrow's column and row: R05 is red from column 0, row
    // 5. In the next log 3B 2 means two blue threes, hence the 6 blue cars removed.
    EXPECT_EQ(history.MovesMade(), "B00B01G02R05j02");
    EXPECT_EQ(history.CarsMatchedLog(), "3B 2/4R 1");
    EXPECT_EQ(history.CarsMatchedByColor(), "B 6/R 4");
    EXPECT_EQ(history.CarsMatchedByCount(), "3 2/4 1");
    EXPECT_EQ(history.GetCarsRemoved(FieldColor::Blue), 6);
    EXPECT_EQ(history.ReleasedPlayableCars(), 1);
    EXPECT_THAT(history.GoalAmounts(), ElementsAre(1));
}

TEST(GameLogger, ReportsEachGameOnceAndNothingAfterItsResult) {
    PlayingGame game(kLevel);
    const auto count = [&](const char* sink, std::string_view text) {
        const auto lines = game.ApplicationServices().Framework().Analytics().SinkFile(sink).ReadLines();
        return std::count_if(lines.begin(), lines.end(), [&](auto& line) { return line.find(text) != line.npos; });
    };
    const auto leaveTheApp = [&] {
        game.SetFocus(false);
        game.SetFocus(true);
    };
    game.StartLevel(game.TextLevel(kThreeMatches, kLevel));
    for (const int row : {0, 1, 2, 5}) game.Move({0, row});
    // This leave falls in a running game and logs the abandon. The one after Finish() comes when
    // the result is known and must add nothing.
    leaveTheApp();
    game.Game().Session().Controller().Finish();
    leaveTheApp();
    game.Play().EndGame();
    game.Run(1);

    for (const char* event : {"game_started", "match4", "abandon", "life_lost"}) {
        EXPECT_EQ(count(kVdaSink, event), 1) << event;
    }
    EXPECT_EQ(count(kVdaSink, "game_finished"), 2) << "abandoned, and then lost";
    EXPECT_EQ(count(kFirebaseSink, "game_started"), 2) << "the common event, and one of its own";
}

// Columns go from left to right, each from the top. Column 0 gives Stake[Red]; column 1 gives
// SleepState and a second red stake, which is not repeated. Reading by rows would name SleepState
// first.
TEST(BoardRules, AreNamedOnceEachColumnByColumn) {
    PlayingGame game(kLevel);
    game.StartLevel(game.TextLevel(R"(cars: R9
        >       R+sleep  cone2B   tarstop   bin
        cone1R  cone2R   G+tarpV  antenna0  sign^)",
                                   kLevel));
    EXPECT_EQ(game.Play().Manager()->GameLogger().GetBoardRules(),
              "Stake[Red]/SleepState/Stake[Blue]/Tarpaulin[Violet]/Tar/Radar/RedirectCarMovementSign");
}

TEST(PreLoading, TopsUpAPoolThatIsPartlyFull) {
    constexpr char kSparkle[] = "SparkleFX/SparkleFX.prefab";
    PlayingGame game(kLevel);
    PrefabService& prefabs = game.ApplicationServices().PrefabService();
    // Leaves one instance in the pool. Adding a full 20 to it would end at 21, so the start may
    // create only the difference, and does so before any frame is stepped.
    prefabs.Return(prefabs.Get(kPooledPrefab, kSparkle));

    game.Play().StartNormalGame(game.TextLevel(kLanes, kLevel), 0);

    EXPECT_EQ(prefabs.GetPoolCount(kSparkle), 20);
}

TEST(SuggestBoost, NamesAnOwnedBoosterForTheLastMovesOfALevelThatKeepsFailing) {
    constexpr int kStuckAt = 50;
    PlayingGame game(kStuckAt, [](GameState& state) {
        state.boosts.SetBoostCount(BoostType::POLICE, 0);
        state.boosts.SetBoostCount(BoostType::CLOWN, 2);
        state.boosts.SetBoostCount(BoostType::JOKER, 5);
    });
    const auto startAt = [&](int position) { return game.StartLevel(game.TextLevel(kLanes, position)).SuggestBoost(); };
    // Three starts without a win are not enough for advice. The start at 49 gets none either, and
    // does not undo the three.
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_EQ(startAt(kStuckAt), nullptr);
    EXPECT_EQ(startAt(kStuckAt - 1), nullptr);
    ISuggestBoostBehaviour* const advice = startAt(kStuckAt);
    ASSERT_NE(advice, nullptr);

    std::vector<BoostType> suggested;
    advice->OnBoostSuggested().Subscribe(game.Game().Life(), [&](BoostType type) { suggested.push_back(type); });
    // Clears what was suggested during the move itself, then listens for two frames. Of 7 moves
    // the first leaves 6, which is too many; the second leaves 5, and the clown is named once a
    // frame. The police car is not owned, so it is not named.
    const auto inTwoFramesAfterAMove = [&] {
        game.Move({0, 0});
        suggested.clear();
        game.Step(2);
        return suggested;
    };
    EXPECT_THAT(inTwoFramesAfterAMove(), ElementsAre());
    EXPECT_THAT(inTwoFramesAfterAMove(), ElementsAre(BoostType::CLOWN, BoostType::CLOWN));
    game.Game().Boost().SelectBoost(BoostType::JOKER);
    EXPECT_THAT(inTwoFramesAfterAMove(), ElementsAre());
}

// An idle player sees the hand within 2.1 seconds, while one who has just followed the script does
// not see it at 1.9. Tapping row 2 where row 1 is due brings it at once.
TEST(TutorialPrompt, WaitsForAPlayerWhoFollowsItAndHurriesOneWhoDoesNot) {
    PlayingGame game(kLevel);
    IGame& level = game.StartLevel(game.TextLevel(kLanes, kLevel));
    HandDrawer& hand = game.Views().HandDrawer();
    level.Controller().BehaviourController().AttachBehaviour(std::make_unique<TutorialPromptBehaviour>(
        hand, game.ApplicationServices().Rx(), level, std::vector<Point>{{0, 0}, {0, 1}, {0, 2}, {0, 0}, {0, 1}}));

    game.Run(2.1F);
    EXPECT_TRUE(hand.Active());
    game.Move({0, 0});
    game.Run(1.9F);
    EXPECT_FALSE(hand.Active());
    game.Move({0, 2});
    EXPECT_TRUE(hand.Active());
    game.Move({0, 1});
    game.Run(2.1F);
    EXPECT_FALSE(hand.Active());
    EXPECT_THAT(level.Controller().BehaviourController().Behaviours(),
                testing::Each(testing::Not(testing::WhenDynamicCastTo<TutorialPromptBehaviour*>(testing::NotNull()))));
}

}  // namespace
}  // namespace Vantor
