/*
 * Plays cars into boards sketched as text and checks how car states, stops and signs change the
 * outcome. A match acts on the cells beside it, where it can wake or uncover other cars, and these
 * may then match or drive on within the same move. PlayScenarios sends cars in from the arrow,
 * while PlayBesideALane deals with vehicles that already stand on the board.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/played/scenario.h"

namespace Jastrel::Gameplay {
namespace {

using enum ScoreType;

TEST(PlayedStates, SleepersWakeBesideAMatch) {
    // In the second case the sleepers at both ends touch the match only by a corner and sleep on.
    // In the third, three B wake and match, and their match wakes G, which makes 4.
    PlayScenarios({
        {"a sleeper breaks a run", "> . R+sleep R #", "> R> R+sleep R #"},
        {"not on a diagonal",
         "> . R R # / B+sleep B+sleep G+sleep V V+sleep",
         "> . . . # / B+sleep B G V V+sleep",
         {{WAKES, 2}}},
        {"the woken match, and wake the next",
         "> . R R # / # B+sleep B+sleep B+sleep G+sleep",
         "> . . . # / # . . . G",
         {{WAKES, 4}}},
        {"a woken car drives on", "> . R R # / # B>+sleep . . #", "> . . . # / # . . B> #", {{WAKES, 1}}},
    });
}

TEST(PlayedStates, TarpaulinsComeOffBesideTheirColour) {
    // A plain tarpaulin comes off beside any colour, a coloured one only beside its own. The car
    // under it plays no part, so R+tarpB stays covered beside a red match.
    PlayScenarios({
        {"a covered car breaks a run", "> . R+tarp R #", "> R> R+tarp R #"},
        {"any colour lifts a plain one",
         "> . R R # / # B+tarp G+tarpR R+tarpB #",
         "> . . . # / # B G R+tarpB #",
         {{TARPAULIN, 2}}},
        {"the uncovered match", "> . R R # / # B+tarp B+tarpR B #", "> . . . # / # . . . #", {{TARPAULIN, 2}}},
        {"a sleeper wakes only once uncovered",
         "> . R R # / # B+sleep+tarpR # B+sleep+tarpG #",
         "> . . . # / # B # B+sleep+tarpG #",
         {{TARPAULIN, 1}, {WAKES, 1}}},
    });
}

TEST(PlayedStates, AMatchTakesALayerInsteadOfTheCar) {
    // The last case takes two rounds. The arriving car gets a block from the stop, and the first
    // match removes one layer from each of the three; the second removes two cars and the last
    // layer. That is 3 + 1 = 4.
    PlayScenarios({
        {"one layer", "> . R+block R+block3 #", "> . R R+block2 #", {{BLOCKER, 2}}},
        {"tar", "> . R+tar R #", "> . R . #", {{BLOCKER, 1}}},
        {"the blockade goes before the tar", "> . R+block+tar R #", "> . R+tar . #", {{BLOCKER, 1}}},
        {"a run that only lost layers matches again",
         "> blockstop R+block R+block2 #",
         "> blockstop . R #",
         {{BLOCKER, 4}}},
    });
}

TEST(PlayedStops, CatchTheCarThatReachesThem) {
    // The 2 that ends a case is the number of cars sent. The first loses its tar in the match and
    // drives on; the second finds no tar stop any more and halts right behind it.
    PlayScenarios({
        {"sleep", "> . sleepstop . # R", "> . R>+sleep+sleepstop . # R"},
        {"block", "> . blockstop . # R", "> . R>+block+blockstop . # R"},
        {"tar", "> . tarstop . # R", "> . R>+tar . # R"},
        {"tar works once", "> . tarstop R R #", "> . . R> R> #", {{BLOCKER, 1}}, 2},
        {"a block stop works again", "> . blockstop R R #", "> . R>+block+blockstop . R> #", {{BLOCKER, 1}}, 2},
        {"a car that fell asleep can be woken",
         "> . R R # / B> sleepstop . . #",
         "> . . . # / . sleepstop . B> #",
         {{WAKES, 1}}},
    });
    PlayBesideALane({
        {"an ambulance sleeps", "ambulance> sleepstop . #", ". ambulance>+sleep+sleepstop . #"},
        {"but is neither blocked nor tarred", "ambulance> blockstop tarstop . #", ". blockstop tarstop ambulance> #"},
        {"a taxi stays awake", "taxi> sleepstop . #", ". sleepstop taxi> #"},
        {"a garbage truck drives across", "truck> sleepstop tarstop . #", ". sleepstop tarstop truck> #"},
    });
}

TEST(PlayedSigns, TurnWhatStopsOnThem) {
    PlayScenarios({
        {"and it drives on", "> signv R / # . # / # # #", "> signv R / # Rv # / # # #"},
        {"or waits", "> signv R / # # #", "> Rv+signv R / # # #"},
        {"from sign to sign and off the board", "> signv R / . sign< #", "> signv R / . sign< #"},
        {"into a match", "> signv # # / # . R R / # # # #", "> signv # # / # . . . / # # # #"},
        {"until a match frees its way", "> . R R # / # B^+sign^ # # #", "> . . . # / # sign^ # # #"},
    });
    // In the queue G is nearer the sign, so it turns first and drives to the bottom, and B follows
    // to the cell above it.
    PlayBesideALane({
        {"goal vehicles too", "ambulance> signv / # . / # #", ". signv / # ambulancev / # #"},
        {"a sleeper stays", "B>+sleep+sign> . #", "B>+sleep+sign> . #"},
        {"a queue passes one by one", "B> G> signv / # # . / # # . / # # #", ". . signv / # # Bv / # # Gv / # # #"},
    });
}

}  // namespace

}  // namespace Jastrel::Gameplay
