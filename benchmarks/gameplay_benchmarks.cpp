/*
 * Times a headless game on one crowded board: its set-up alone, and random taps through game after
 * game. FullBoard parses the level once, outside the measured loops, and each new game is given
 * the next seed.
 */
#include <benchmark/benchmark.h>

#include "gameplay/setup/headless_player.h"
#include "gameplay/setup/notation/level_text.h"
#include "shared/random.h"

namespace Jastrel::Gameplay {
namespace {

// 8 x 9, with every cell taken that is no arrow.
constexpr char kFullBoard[] = R"(
    moves: 30
    cars: R6 G6 B6 Y6
    garage taps: 5 6
    garage boosters: 1 1 1 1
    #  v       v        v       v       v        v      #
    >  ?       ?        ?       ?       ?        ?      <
    >  ?       ?+snow   ?+snow  ?+snow  ?+snow   ?      <
    >  ?       wreck3   ?       ?       cone2    ?      <
    >  ?       ?        ?+sleep smog    ?        ?      <
    >  ?       cone2R   ?       ?       wreck3   ?      <
    >  ?       ?+snow   ?+snow  ?+snow  ?+snow   ?      <
    >  ?       ?        ?       ?       ?        ?      <
    #  ^       ^        ^       ^       ^        ^      #
)";

struct FullBoard {
    // The text seed keeps only the last three digits of the number: 1234 gives "234", 1234 and
    // 1234.
    GameSettings Settings(int seed) const {
        return CreateHeadlessSettings(level, tables, {std::to_string(seed % 1000), seed, seed});
    }

    // Must stay above the level: members are initialised in the order of their declaration, and
    // parsing the level reads these tables.
    ContentTables tables{FindContentFolder()};
    Board level = ParseLevelText(kFullBoard, tables);
};

// From the loaded level to its first tap, and the game's teardown.
void SetUpFullBoard(benchmark::State& state) {
    const FullBoard board;
    int seed = 0;
    for (auto _ : state) {
        HeadlessPlayer player(board.level, board.Settings(++seed));
        benchmark::DoNotOptimize(player);
    }
}
BENCHMARK(SetUpFullBoard)->Unit(benchmark::kMicrosecond);

// Whole games of random taps, their set-up included. An item is a tap.
void TapFullBoard(benchmark::State& state) {
    const FullBoard board;
    // A fixed seed, so that each run draws the same sequence of random numbers.
    SubtractiveRandom random(1);
    int seed = 0;
    std::optional<HeadlessPlayer> player;
    for (auto _ : state) {
        // The first iteration and the one after each finished game start a new game, so the cost
        // of set-ups is spread over the taps.
        if (!player || player->Result() != GameResult::Playing) player.emplace(board.level, board.Settings(++seed));
        player->Tap(RandomElement(player->FreeArrows(), random));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TapFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Jastrel::Gameplay
