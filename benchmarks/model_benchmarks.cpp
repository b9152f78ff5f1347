#include <benchmark/benchmark.h>

#include "app/model/content/content_paths.h"
#include "app/model/content/settings.h"
#include "app/model/state/game_state.h"
#include "shared/files.h"
#include "shared/json/compressed_json.h"

namespace Vantor {
namespace {

constexpr int kLevels = 1000;

/// The built-in settings, with the map filled up to at least the argument's number of levels.
void ReadSettings(benchmark::State& state) {
    Settings settings =
        JSON::Deserialize<Settings>(ReadFile(ProgramFolder() / "../data" / ResourcePaths::kSettings)).value();
    Rows<Board>& boards = EnsureRows(settings.boards);
    while (std::ssize(boards) < state.range(0)) {
        Board& board = *boards.emplace_back(std::make_shared<Board>());
        board.id = board.position = static_cast<int>(boards.size());
        board.regularSeeds = board.easySeeds = std::vector<std::string>(4, std::to_string(board.id) + ",4711");
        board.regularBoostMoves = board.regularBoostPool = board.easyBoostMoves = board.easyBoostPool = {1, 2, 3, 4};
    }
    const std::string compressed = Compress(JSON::Stringify(settings));
    for (auto _ : state) benchmark::DoNotOptimize(JSON::Deserialize<Settings>(compressed));
}
BENCHMARK(ReadSettings)->Arg(0)->Arg(kLevels)->Unit(benchmark::kMillisecond);

GameState VeteranState() {
    GameState player;
    for (int level = 1; level <= kLevels; ++level) {
        player.playerProgress.scores.push_back(10000 + level * 37);
        player.playerProgress.enteredPositionToVersion[level] = 1;
        player.gameplayCounter.Add(GameType::RegularGame, level, 0);
    }
    return player;
}

void HashStateOfThousandLevels(benchmark::State& state) {
    const GameState player = VeteranState();
    for (auto _ : state) benchmark::DoNotOptimize(player.GetHashCode());
}
BENCHMARK(HashStateOfThousandLevels)->Unit(benchmark::kMicrosecond);

void WriteStateOfThousandLevels(benchmark::State& state) {
    const GameState player = VeteranState();
    for (auto _ : state) benchmark::DoNotOptimize(JSON::Stringify(player));
}
BENCHMARK(WriteStateOfThousandLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vantor
