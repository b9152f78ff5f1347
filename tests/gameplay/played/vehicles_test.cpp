/*
 * Covers what rollers, trains, road vehicles, ploughs, taxis and battery cars do in a move. Most
 * cases use PlayBesideALane, so that the tap itself touches nothing on the board and the vehicle's
 * own step is what changes it. PlayScenarios takes over where a match has to clear the way or
 * charge a battery.
 */
#include <gtest/gtest.h>

#include "tests/gameplay/played/scenario.h"

namespace Jastrel::Gameplay {
namespace {

using enum ScoreType;

// A roller whose way is shut turns round and still takes its step in the same tap; shut in on both
// sides, it just turns. Order matters when two want one cell: in "down before left" the upper
// roller enters the corner first, so the other finds it taken and rolls back to the right.
TEST(PlayedRollers, RollOneCellATapAndTurnWhereTheWayIsShut) {
    PlayBesideALane({
        {"one cell a tap", "roller> . . .", ". . roller> .", {}, 2},
        {"at a wall", ". roller> #", "roller< . #"},
        {"at the edge", ". . roller>", ". roller< ."},
        {"at a barrier", ". roller> = bar<", "roller< . = bar<"},
        {"at a goal", ". roller> bin", "roller< . bin"},
        {"shut in", "# roller> #", "# roller< #"},
        {"the leader first", "roller> roller> .", ". roller> roller>"},
        {"down before left", "rollerv # # / . roller< .", ". # # / rollerv . roller>"},
        {"past signs and stops", "roller> signv sleepstop .", ". signv sleepstop roller>", {}, 3},
        {"not asleep or covered", "roller>+sleep . roller>+tarp .", "roller>+sleep . roller>+tarp ."},
        {"the car behind follows", "B> roller> .", ". B> roller>"},
    });
}

// Flattening empties the cell in one go, so all layers score at once: cone3B gives STAKE 3 without
// a blue match. With a car between two rollers, the right one takes the car's cell; the left one
// then finds its way shut, turns at the edge and stays where it is.
TEST(PlayedRollers, FlattenWhatIsInFront) {
    PlayBesideALane({
        {"a car", "roller> B G", ". roller> G"},
        {"after turning", "B roller> #", "roller< . #"},
        {"with all its states",
         "roller> B+sleep+block2+tar+tarp",
         ". roller>",
         {{WAKES, 1}, {BLOCKER, 3}, {TARPAULIN, 1}}},
        {"a whole stack", "roller> cone3B", ". roller>", {{STAKE, 3}}},
        {"a cloud, so that none grows", "roller> smog . smog", ". roller> . smog", {{SMOG, 1}}},
        {"one car between two rollers", "roller> B roller< .", "roller< roller< . ."},
    });
}

// Unlike rollers, trains cover their whole free stretch in one tap and stop in front of the car. A
// train pulls two wagons and a tram three, but a wagon needs a cell the engine has left: after a
// single step from the edge there is one wagon. On the ring the engine follows the corners and
// stops on railJ, beside the car.
TEST(PlayedTrains, RunAsFarAsTheirRailIsFree) {
    PlayBesideALane({
        {"with the wagons they start with", "rail- rail- train>+rail- rail- rail- B+rail-",
         "rail- rail- wagon>+rail- wagon>+rail- train>+rail- B+rail-"},
        {"new wagons come one a step", "train>+rail- rail- B+rail-", "wagon>+rail- train>+rail- B+rail-"},
        {"a tram has three", "tram>+tramway- tramway- tramway- tramway- tramway- B+tramway-",
         "tramway- wagon>+tramway- wagon>+tramway- wagon>+tramway- tram>+tramway- B+tramway-"},
        {"round corners", "train>+rail- rail7 # / # rail| # / B+rail- railJ #",
         "rail- wagon>+rail7 # / # wagonv+rail| # / B+rail- train<+railJ #"},
        {"a ring does not trap it", "railF train>+rail- rail7 / railL B+rail- railJ",
         "railF wagon>+rail- wagon>+rail7 / railL B+rail- train<+railJ"},
    });
}

// Wagons count as occupied cells. The front train runs to column 1 with wagons on 2 and 3, so the
// train behind it halts on column 4. Head on, one free cell lies between the two, and just one of
// them gets it.
TEST(PlayedTrains, NeverShareACell) {
    PlayBesideALane({
        {"one behind the other", "B+rail- rail- train<+rail- rail- rail- rail- train<+rail- rail-",
         "B+rail- train<+rail- wagon<+rail- wagon<+rail- train<+rail- wagon<+rail- wagon<+rail- rail-"},
        {"head on", "train>+rail- rail- train<+rail-", "wagon>+rail- train>+rail- train<+rail-"},
        {"both leave a clear line",
         "rail- train<+rail- rail- rail- rail- train<+rail-",
         "rail- rail- rail- rail- rail- rail-",
         {{TRAIN, 2}}},
    });
}

// Where the rail stops, a train leaves the board together with its wagons and scores a single
// point, whatever lies beyond: the five cars after the last rail stay as they are.
TEST(PlayedTrains, LeaveWhereTheirRailEnds) {
    PlayBesideALane({
        {"with their wagons", "rail- train>+rail- rail- rail-", "rail- rail- rail- rail-", {{TRAIN, 1}}},
        {"without harming what they pass", "train>+rail- rail- B G V Y O", "rail- rail- B G V Y O", {{TRAIN, 1}}},
        {"a train and a tram in one move",
         "train>+rail- rail- / tram>+tramway- tramway-",
         "rail- rail- / tramway- tramway-",
         {{TRAIN, 1}, {TRAM, 1}}},
    });
    // The crossing car R+rail| holds the train until the match removes it, and the train then runs
    // out within the same tap. That needs a tap on the board itself, so the separate lane will not
    // do.
    PlayScenarios({
        {"after waiting for a match",
         "# # rail| # # / > . R+rail| R # / # # rail| # # / # # train^+rail| # #",
         "# # rail| # # / > . rail| . # / # # rail| # # / # # rail| # #",
         {{TRAIN, 1}}},
    });
}

// The finish is a tile of its own, marked with an exclamation mark, and it stays after the vehicle
// has scored and gone. A vehicle held on a corner already faces its new direction, as rallyv on
// dirt7 shows. Nothing trails behind, so two vehicles on one road can both finish in one move.
TEST(PlayedRoadVehicles, FollowTheirRoadToTheFinish) {
    PlayBesideALane({
        {"waiting behind a car", "rally>+dirt- dirt- B+dirt- dirt!", "dirt- rally>+dirt- B+dirt- dirt!"},
        {"turning on a corner", "rally>+dirt- dirt7 / # B+dirt| / # dirt!", "dirt- rallyv+dirt7 / # B+dirt| / # dirt!"},
        {"corner after corner", "race>+road- road7 # / # roadL road!", "road- road7 # / # roadL road!", {{RACE, 1}}},
        {"with the finish right ahead", "rally>+dirt- dirt!", "dirt- dirt!", {{RALLY, 1}}},
        {"from the finish itself", "rally>+dirt! .", "dirt! .", {{RALLY, 1}}},
        {"two on one road",
         "rally>+dirt- rally>+dirt- dirt7 / # # dirt!",
         "dirt- dirt- dirt7 / # # dirt!",
         {{RALLY, 2}}},
    });
}

TEST(PlayedVehicles, EachDoesItsJob) {
    // The plough clears the cells it enters but not the one it starts on: of four snow cells on
    // its side of the wall two score and the first keeps its snow. The lost taxi has no score
    // list, so driving off without reaching the bay must earn nothing.
    PlayBesideALane({
        {"a plough clears the cells it enters", "plow>+snow snow snow # snow", "snow . plow> # snow", {{SNOW, 2}}},
        {"also on its way out", "plow> snow snow", ". . .", {{SNOW, 2}}},
        {"a taxi stops in its bay", "taxi> . bay .", ". . bay .", {{TAXI, 1}}},
        {"one that misses it is lost", "taxi> . / bay #", ". . / bay #"},
        {"a flat battery car stands", "battery> .", "battery> ."},
    });
    // The number on the battery is what it still lacks, so one match beside battery2 leaves
    // battery and the car does not move yet.
    PlayScenarios({
        {"it charges by one a match", "> . R R battery2> .", "> . . . battery> ."},
    });
}

}  // namespace

}  // namespace Jastrel::Gameplay
