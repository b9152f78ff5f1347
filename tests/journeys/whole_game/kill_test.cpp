#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/contracts/state/i_game_state_service.h"
#include "tests/journeys/whole_game/steady_player.h"

namespace Vantor {
namespace {

// The playing process reports in lines. Any other is the `Belongings` of a state that it is about to write.
constexpr std::string_view kFrame = "frame";
constexpr std::string_view kWritten = "written";

[[noreturn]] void PlayUntilKilled(const HeadlessOptions& options, int day, int pipe) try {
    const auto report = [pipe](std::string_view line) { dprintf(pipe, "%s\n", std::string(line).c_str()); };
    WatchedGame game(options);
    game.SkipTime(day * 24.0 * 3600);  // each kill within a level has cost a life
    SteadyPlayer player(game);
    IGameStateService& state = game.Services().GameStateService();
    const FrameTime& time = game.GetRuntime().Time();
    const Lifetime playing;
    std::optional<std::int64_t> savedInFrame;
    state.OnSave().Subscribe(playing, [&](bool saved) {
        if (!saved) return;
        report(Belongings(state.GameState()));
        savedInFrame = time.FrameCount();
    });
    game.GetRuntime().EachUpdate(playing, [&](float) {
        const bool written = savedInFrame && *savedInFrame < time.FrameCount();
        if (written) savedInFrame.reset();
        report(written ? kWritten : kFrame);
    });
    game.WaitUntil([&] { return state.HasGameState(); });
    for (int level = state.Level(); level <= kLastLevel; ++level) player.PlayThrough(level);
    for (;;) game.Step();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(1);
}

/// Kills a playing process after some frames, or as it next saves. Gives the states that the disk may then hold: the
/// last one that was written, and those that were on their way.
std::vector<std::string> PlayAndKill(const HeadlessOptions& options, int day, int frames, bool whileSaving,
                                     std::string before) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("No process");
    if (child == 0) {
        close(ends[0]);
        PlayUntilKilled(options, day, ends[1]);
    }
    close(ends[1]);

    std::vector<std::string> states{std::move(before)};
    std::FILE* const reports = fdopen(ends[0], "r");
    if (reports == nullptr) throw std::runtime_error("No pipe from the process");
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, reports) != nullptr;) {
        const std::string line(buffer, std::strcspn(buffer, "\n"));
        const bool isState = line != kFrame && line != kWritten;
        if (isState) states.push_back(line);
        if (line == kWritten) states = {states.back()};
        if (--frames <= 0 && (isState || !whileSaving)) kill(child, SIGKILL);
    }
    std::fclose(reports);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw std::runtime_error("The game ended by itself");
    return states;
}

struct Loaded {
    std::string belongings;
    int level = 1;
};

// From a copy, so that it is the next playing process which meets whatever the kill left half done.
Loaded LoadCopyOf(const std::filesystem::path& folder) {
    const TemporaryFolder copy;
    std::filesystem::copy(folder, copy.Path(), std::filesystem::copy_options::recursive);
    RunningGame game({.dataFolder = copy.Path()});
    const IGameStateService& state = game.Services().GameStateService();
    game.WaitUntil([&] { return state.HasGameState(); }, "the saved state");
    return {Belongings(state.GameState()), state.Level()};
}

TEST(Kill, EveryRestartLoadsAllThatHadBeenSaved) {
    constexpr int kMostFrames = 600;
    constexpr int kStartAnewAt = 100;
    std::mt19937 random(1);
    std::optional<TemporaryFolder> folder;
    Loaded loaded;

    for (int round = 0; round < NumberFromEnvironment("CARPOOL_KILLS").value_or(6); ++round) {
        SCOPED_TRACE(round);
        if (!folder || loaded.level >= kStartAnewAt) loaded = LoadCopyOf(folder.emplace().Path());
        const int frames = static_cast<int>(random() % kMostFrames);
        const auto states =
            PlayAndKill({.dataFolder = folder->Path()}, round, frames, round % 2 == 0, loaded.belongings);
        loaded = LoadCopyOf(folder->Path());
        ASSERT_THAT(states, testing::Contains(loaded.belongings));
    }
    EXPECT_GT(loaded.level, 1);
}

}  // namespace
}  // namespace Vantor
