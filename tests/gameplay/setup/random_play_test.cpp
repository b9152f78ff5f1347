/*
 * Plays random levels with random taps to find states that hand-written levels miss. One test runs
 * each game twice, once headless and once frame by frame, and compares the two after every tap.
 * The other damages a level's data first and accepts either a playable game or a LevelError that
 * names the level. Levels, damage and taps derive from a running seed, and both tests go on to new
 * seeds until their budget of taps is used up.
 */
#include <climits>
#include <cstdlib>

#include <gtest/gtest.h>

#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/level_error.h"
#include "gameplay/setup/notation/level_text.h"
#include "tests/gameplay/support/played_board.h"
#include "tests/gameplay/support/random_level.h"

namespace Jastrel::Gameplay {
namespace {

std::string StateOf(GameSession& game) {
    // The next car is part of the state, so two games whose random draws have drifted apart differ
    // here before that car is even sent.
    return fmt::format("{}score {}, next {}", DrawBoard(game.Controller(), GameTables()),
                       game.Controller().ScoreController().RealScore(), game.NextCar().asset);
}

// The same game as a screen plays it: frame by frame at an uneven rate, tapped the moment it allows.
class RealTimeGame {
public:
    RealTimeGame(const Board& level, const GameSettings& settings) : session(level, settings, presentation_) {
        session.CreateFields();
        session.CreateRules();
        session.Init();
        session.Start();
        session.OpenForTaps();
    }

    void Tap(Point cell) {
        session.OnInput(InputState::Hit, cell);
        session.OnInput(InputState::Release, cell);
        // The limit on frames ends the loop for a game that never comes to rest. Each frame lasts
        // a fixed 0.004 plus a random share, so that frame boundaries fall differently from tap to
        // tap.
        for (int frame = 0; frame < 100'000 && !session.IsAtRest(); ++frame) {
            session.Update(0.004F + 0.05F * static_cast<float>(random_.NextDouble()));
        }
    }

private:
    // Must be declared before the session, which receives it in its constructor. Members are built
    // in the order of their declaration and destroyed in reverse, so the presentation also
    // outlives the session.
    GamePresentation presentation_;
    SubtractiveRandom random_{1};

public:
    GameSession session;
};

// Gives the number of taps.
int PlayAtRandom(int seed) {
    const std::string text = RandomLevelText(seed);
    SCOPED_TRACE(fmt::format("Random level {}:\n{}", seed, text));
    const Board level = ParseLevelText(text, GameTables());
    // Both games get the same settings, seeds included. Without that their states could not be
    // compared.
    GameSettings settings = CreateHeadlessSettings(level, GameTables(), {std::to_string(seed % 1000), seed, seed});
    // Seeds divisible by 4 play with this switched off, the other three quarters with it on.
    settings.boostGoalClear = seed % 4 != 0;
    HeadlessPlayer player(level, settings);
    RealTimeGame twin(level, settings);

    const Lifetime lifetime;
    // Winning, losing and running out of moves add to one count, which has to be 0 while the game
    // is on and exactly 1 once it is over.
    int ends = 0;
    player.Controller().OnCompleted().Subscribe(lifetime, [&](bool) { ++ends; });
    player.Controller().OnOutOfMoves().Subscribe(lifetime, [&] { ++ends; });

    SubtractiveRandom random(seed);
    std::string state = StateOf(player.Session());
    int taps = 0;
    // Stops at 200 taps for a level that does not finish, and at the first failure, since later
    // taps would only repeat it.
    for (; player.Result() == GameResult::Playing && taps < 200 && !testing::Test::HasFailure(); ++taps) {
        const Point arrow = RandomElement(player.FreeArrows(), random);
        SCOPED_TRACE(fmt::format("Tap {} on {} of\n{}", taps, arrow.ToString(), state));
        // The outer check turns an exception into a failure that carries the traces of level and
        // tap, and the inner one requires that the tap was accepted.
        EXPECT_NO_THROW(EXPECT_TRUE(player.Tap(arrow)));
        twin.Tap(arrow);
        state = StateOf(player.Session());
        EXPECT_EQ(FindDisorder(player.Controller()), "") << state;
        EXPECT_EQ(StateOf(twin.session), state);
        EXPECT_EQ(ends, player.Result() == GameResult::Playing ? 0 : 1);
    }
    return taps;
}

// Gives one value of a cell to another, or makes one up: trains without rails, silos on the rim, tracks in knots.
void Spoil(BoardData& contents, SubtractiveRandom& random) {
    // The cell is a reference into the level, whereas the other one is a copy. Both may be the
    // same cell.
    FieldData& cell = contents.fields[random.Next(static_cast<int>(contents.fields.size()))];
    const FieldData other = RandomElement(contents.fields, random);
    const int goalId = RandomElement(contents.Targets(), random).id;
    // Besides plausible counts this draws negative numbers and both ends of the int range.
    const int number = RandomElement<int>({-1, 0, 1, 2, 3, 4, 5, 6, 2756, INT_MAX, INT_MIN}, random);
    const auto direction = static_cast<Direction>(random.Next(5));
    switch (random.Next(12)) {
        case 0: cell.type = static_cast<FieldType>(random.Next(12)); break;
        case 1: cell.SetTarget(goalId, number, FieldType::Target); break;
        case 2: cell.tileData = {goalId, number, direction}; break;
        case 3: cell.objectData.direction = direction; break;
        case 4: cell.sign = direction; break;
        case 5: cell.arrow = direction; break;
        case 6: cell.objectData.barrier = number; break;
        case 7: cell.objectData.obstacle = number; break;
        case 8: cell.objectData.stake = number; break;
        case 9: cell.objectData.pole = random.Next(5); break;
        case 10: cell.objectData.status = other.objectData.status; break;
        // Reached for 11 only. Type and object data are taken over together, so the cell receives
        // a whole object of the other one.
        default: std::tie(cell.type, cell.objectData) = std::tie(other.type, other.objectData);
    }
}

// CARPOOL_RANDOM_TAPS asks for a longer run.
int TapsToPlay() {
    const char* wanted = std::getenv("CARPOOL_RANDOM_TAPS");
    return ParseInt(wanted ? wanted : "").value_or(1000);
}

TEST(RandomPlay, EveryMoveEndsInOrderAndRepeatsAtAnyFrameRate) {
    const FailOnLoggedErrors errors;
    // PlayAtRandom returns the taps it made, and the last level is finished even if that exceeds
    // the budget.
    for (int seed = 1, taps = TapsToPlay(); taps > 0 && !HasFailure(); ++seed) taps -= PlayAtRandom(seed);
}

TEST(RandomPlay, ASpoiltLevelIsPlayedOrNamedButNeverCrashesOrHangs) {
    // Replaces the log's sinks for this test and keeps the former ones, which are put back at the
    // end.
    const Log::Sinks sinks = Log::SetUp({});
    for (int seed = 1, taps = TapsToPlay(); taps > 0; ++seed) {
        SubtractiveRandom random(seed);
        // The number written here is the one that the error message is searched for below.
        const Board level = ParseLevelText("level: 7\n" + RandomLevelText(seed), GameTables());
        // Makes 1 to 8 changes. The level is const, but its boardData is a pointer, so the
        // contents can still be altered.
        for (int changes = 1 + random.Next(8); changes > 0; --changes) Spoil(*level.boardData, random);
        try {
            HeadlessPlayer player(level, CreateHeadlessSettings(level, GameTables(), {"1", seed, seed}));
            // Each level gets at most 50 taps. An error may come from building the player or from
            // a tap, and both land in the same handler.
            for (int left = 50; left > 0 && player.Result() == GameResult::Playing; --left, --taps) {
                player.Tap(RandomElement(player.FreeArrows(), random));
            }
        } catch (const LevelError& error) {
            EXPECT_TRUE(Contains(error.what(), "Level 7"));
        }
    }
    Log::SetUp(sinks);
}

}  // namespace
}  // namespace Jastrel::Gameplay
