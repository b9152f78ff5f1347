/*
 * Tests the controller that finds runs of equal cars and hits them, on sketched boards with mocked
 * view, clock and sounds. The fixture logs the run length passed to each hit car and makes blocker
 * layers worth one point, so hits and lost layers can be told apart. A test steps the controller
 * by hand, which exposes the state between two searches, and the board's lock shows whether the
 * game is still held.
 */
#include "gameplay/rules/match_controller.h"

#include <algorithm>

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/score_controller.h"
#include "tests/gameplay/support/board_mocks.h"
#include "tests/gameplay/support/sketched_board.h"

namespace Jastrel::Gameplay {
namespace {

using testing::_;

// The match controller reads and resets the count, and nothing else.
struct Sleepers : ISleepBehaviour {
    void MoveFinished() override {}
    void Init() override {}
    void Destroy() override {}
    void RemoveWithAnim(FieldModel&, bool) override {}
    void RemoveWithoutAnim(FieldModel&, bool) override {}
    void Add(FieldModel&) override {}
    int SleepRemovedCount() const override { return woken; }
    void SetSleepRemovedCount(int count) override { woken = count; }

    int woken = 0;
};

// A blocker's layer scores a point, so that the score tells how many were taken off.
Sketch Scored(Sketch sketch) {
    Score layer;
    layer.type = ScoreType::BLOCKER;
    layer.points = 1;
    sketch.settings.scores.push_back(layer);
    return sketch;
}

/// A match controller with the board's score and behaviours, of which it reads only the sleepers. No move ends here.
struct Matching {
    explicit Matching(const Sketch& sketch) : board(Scored(sketch), 0, clock) {
        // Set before Init, since the controller gets its sleepers through these behaviours and the
        // stub lets a test set the woken count by hand.
        behaviours.Level().sleep = &sleepers;
        match.Init();
        for (FieldModel* car : board.Model().GameFields()) {
            // One digit per hit, so "333" stands for three cars hit as parts of a run of three.
            car->OnHit().Subscribe(board.Life(), [this](int length, HitType) { hits += std::to_string(length); });
        }
    }

    bool Step() { return match.Run(match.FindMatches()); }
    /// The runs that were scored since the last call.
    int ScoredRuns() {
        // The combo is brought up to date by Refresh, so reading it without that call would give
        // the state of an earlier refresh.
        scores.Refresh();
        return scores.LastCombo();
    }

    testing::NiceMock<Mocks::View> view;
    testing::NiceMock<Mocks::Clock> clock;
    testing::NiceMock<Mocks::Sounds> sounds;
    Sleepers sleepers;
    Event<> moveEnds;
    // Members are initialised in the order they are declared. The mocks come before the board and
    // the match controller that take them, and the scores and behaviours come before the match
    // controller.
    SketchedBoard board;
    ScoreController scores{board.Life(), board.Settings(), moveEnds};
    BehaviourController behaviours{board.Life(), moveEnds};
    MatchController match{board, view, scores, behaviours, sounds};
    std::string hits;  // the run length that each car was hit with
};

// Four in a row earn a joker and six earn five moves. In the last board a row of three and a
// column of four share the corner: six cars get six hits, "333444", while both runs count and the
// column still earns its joker.
TEST(Match, RewardsGrowWithTheRunAndEachCarIsHitOnce) {
    const struct {
        Sketch sketch;
        const char* hits;
        int runs;
        int jokers;
        int moves;
    } cases[] = {
        {{"R R G"}, "", 0, 0, 0},
        {{"R R R"}, "333", 1, 0, 0},
        {{"R R R R"}, "4444", 1, 1, 0},
        {{"R R R R R R"}, "666666", 1, 0, 5},
        {{"R R R", "R", "R", "R"}, "333444", 2, 1, 0},
    };
    for (const auto& c : cases) {
        Matching game(c.sketch);
        // Runs that remove their cars at once need no delayed restart of the loop.
        EXPECT_CALL(game.clock, Delay).Times(0);

        EXPECT_EQ(game.Step(), c.runs > 0);
        EXPECT_EQ(game.ScoredRuns(), c.runs);

        EXPECT_EQ(game.hits, c.hits);
        const std::vector<Car>& bonusCars = game.board.ColorController().BonusCars();
        EXPECT_EQ(bonusCars.size(), c.jokers);
        EXPECT_TRUE(std::ranges::all_of(bonusCars, [](const Car& car) {
            return car.type == BoostType::JOKER && car.source == BoostSource::Default;
        }));
        EXPECT_EQ(game.board.MovesLeftController().Count(), c.moves);
        EXPECT_TRUE(game.board.Locker().IsUnlocked());
    }
}

// The first step takes layers and hits no car, so a callback is booked to start the next search.
// After the second step two cars have been hit and four layers have scored over both steps.
TEST(Match, ARunThatOnlyLosesLayersResumesTheLoopLater) {
    Sketch sketch{"Rb Rt Rb"};
    sketch.At({2, 0}).objectData.block = 1;
    Matching game(sketch);
    std::function<void()> nudge;
    // Also demands that the second step books no further delay, because WillOnce without a count
    // expects exactly one call.
    EXPECT_CALL(game.clock, Delay(_, _, 0.43F)).WillOnce(testing::SaveArg<1>(&nudge));

    game.Step();
    EXPECT_EQ(game.hits, "");

    int releases = 0;
    game.board.Locker().OnUnlocked(game.board.Life(), [&] { ++releases; });
    // Running the saved callback has to announce an unlock, the signal that lets the loop go on.
    nudge();
    EXPECT_EQ(releases, 1);

    game.Step();
    EXPECT_EQ(game.hits, "33");
    EXPECT_FALSE(game.board.At({2, 0}).HasState(CarStateTypes::BLOCKED));
    EXPECT_EQ(game.scores.CollectedScore().at(ScoreType::BLOCKER), 4);
}

// The green row cannot match at first because its left car sleeps. The listener wakes that car
// during the red match and reports one woken sleeper, which makes the controller search again
// before it lets go of the lock.
TEST(Match, WakingASleeperHoldsTheLockUntilASecondSearch) {
    Matching game({"R R R", "Gz G G"});
    // Registered for one call, so the green match that follows does not report another woken car
    // and ask for yet another search.
    game.match.OnCarsMatched().Once(game.board.Life(), [&](const FieldList&) {
        game.board.At({0, 1}).RemoveState(CarStateTypes::SLEEP);
        game.sleepers.woken = 1;
    });

    game.Step();
    // After the first 0.15 the lock is still held and the green cars are untouched; the two
    // updates that follow bring their three hits and release it.
    EXPECT_TRUE(game.match.Update(0.15F));
    EXPECT_FALSE(game.board.Locker().IsUnlocked());
    EXPECT_EQ(game.hits, "333");

    EXPECT_FALSE(game.match.Update(0.15F));
    EXPECT_FALSE(game.match.Update(0.15F));
    EXPECT_TRUE(game.board.Locker().IsUnlocked());
    EXPECT_EQ(game.hits, "333333");
}

}  // namespace
}  // namespace Jastrel::Gameplay
