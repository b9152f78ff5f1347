/*
 * Times the handling of stored data at the size of a long game: parsing the settings, hashing,
 * writing and saving a player's state, installing the built-in content and reading one level from
 * the board database. VeteranState supplies the same player of a thousand levels to the hashing,
 * writing and saving benchmarks. Those that reach storage build their services on a TestProcess,
 * which is declared first and so outlives them.
 */
#include <benchmark/benchmark.h>

#include "app/common/model/content/content_paths.h"
#include "app/content/model/settings.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/model/game_state.h"
#include "shared/storage/compressed_json.h"
#include "shared/storage/files.h"
#include "shared/storage/sqlite.h"
#include "tests/app/support/test_services.h"
#include "tests/app/support/test_state.h"

namespace Vantor {
namespace {

constexpr int kLevels = 1000;

/// The built-in settings, with the map filled up to at least the argument's number of levels.
void ReadSettings(benchmark::State& state) {
    Settings settings =
        JSON::Deserialize<Settings>(ReadFile(ProgramFolder() / "../data" / ResourcePaths::kSettings)).value();
    Rows<Board>& boards = EnsureRows(settings.boards);
    // The argument 0 adds nothing and measures the built-in rows as they are; 1000 adds rows until
    // there are that many.
    while (std::ssize(boards) < state.range(0)) {
        Board& board = *boards.emplace_back(std::make_shared<Board>());
        // The size already includes the new row, so numbering goes on from one: after 120 rows the
        // next board is 121.
        board.id = board.position = static_cast<int>(boards.size());
        board.regularSeeds = board.easySeeds = std::vector<std::string>(4, std::to_string(board.id) + ",4711");
        board.regularBoostMoves = board.regularBoostPool = board.easyBoostMoves = board.easyBoostPool = {1, 2, 3, 4};
    }
    // Compressed once, outside the loop. Deserialize is handed the compressed text, so the
    // measured time includes unpacking it.
    const std::string compressed = Compress(JSON::Stringify(settings));
    for (auto _ : state) benchmark::DoNotOptimize(JSON::Deserialize<Settings>(compressed));
}
BENCHMARK(ReadSettings)->Arg(0)->Arg(kLevels)->Unit(benchmark::kMillisecond);

// A player who has a score, an entered version and a counter entry for each level from 1 to 1000.
// The scores run from 10037 to 47000, and that of level 1 is at index 0.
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

void SaveVeteranState(benchmark::State& state, bool endFrames) {
    TestProcess device;
    TestServices services(device.process);
    AddStateWithNewPlayer(services);
    // The reference is to the service's own state, which the assignment has just overwritten, so
    // changes made through it are what Save sees. The new player has to be added first, or there
    // would be no prepared state to replace.
    GameState& player = services.GameStateService().GameState() = VeteranState();
    for (auto _ : state) {
        // Gives each save a state that differs from the one before.
        ++player.stats.coins;
        services.GameStateService().Save();
        if (endFrames) services.Platform().EndFrame();
    }
}

/// Hashing, scrambling and the commit to the disk.
void SaveStateOfThousandLevels(benchmark::State& state) {
    SaveVeteranState(state, false);
}
BENCHMARK(SaveStateOfThousandLevels)->Unit(benchmark::kMicrosecond);

/// The same, each save in a frame of its own, at whose end the store keeps its last good copy.
void SaveStateOfThousandLevelsInAFrame(benchmark::State& state) {
    SaveVeteranState(state, true);
}
BENCHMARK(SaveStateOfThousandLevelsInAFrame)->Unit(benchmark::kMicrosecond);

/// From the compressed resources to installed settings and a board database on the disk.
void InstallContent(benchmark::State& state) {
    TestProcess device;
    for (auto _ : state) {
        // The services are made anew in each iteration, so their construction and teardown are
        // timed as well, while the process beneath them is shared.
        TestServices services(device.process);
        AddStateServices(services);
        InstallBuiltInContent(services);
    }
}
BENCHMARK(InstallContent)->Unit(benchmark::kMillisecond);

/// Out of a thousand, each of 9 by 9 cells with a car on every one.
void ReadLevelFromDatabase(benchmark::State& state) {
    BoardData level;
    for (int cell = 0; cell < 81; ++cell) {
        FieldData& field = level.fields.emplace_back();
        // Fills the board row by row: cell 40 is at (4, 4) and gets object 1 + 40 % 6 = 5.
        field.SetPosition({cell % 9, cell / 9});
        field.type = FieldType::Car;
        field.objectData.objectId = 1 + cell % 6;
        field.objectData.direction = Direction::UP;
    }
    TestProcess device;
    TestServices services(device.process);
    AddStateServices(services);
    // Opens the file at the path that the services' own storage provider gives for the board
    // database, so that GetData can read the rows written here.
    SqliteDatabase database(
        services.LocalStorageService().Provider().GetFilePath(IBoardsDataService::kFileName, FileFormat::db),
        SqliteDatabase::Access::ReadWrite);
    // One transaction for the table and all the rows; otherwise SQLite would commit each insert on
    // its own.
    database.Transaction([&] {
        database.Execute("CREATE TABLE boards (id INTEGER PRIMARY KEY, data TEXT)");
        for (int id = 0; id < kLevels; ++id)
            database.Execute("INSERT INTO boards VALUES (?, ?)", {id, level.ToString()});
    });
    int next = 0;
    // The ids run from 0 to 999, so the remainder hits an existing row each time and starts again
    // at 0 after the last.
    for (auto _ : state) benchmark::DoNotOptimize(services.BoardsDataService().GetData(next++ % kLevels));
}
BENCHMARK(ReadLevelFromDatabase)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Vantor
