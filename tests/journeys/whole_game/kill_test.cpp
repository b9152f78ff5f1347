#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/contracts/state/i_game_state_service.h"
#include "app/contracts/ui/i_car_popups.h"
#include "app/contracts/ui/i_car_views.h"
#include "app/contracts/ui/i_popups_manager.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "tests/journeys/support/loading.h"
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

// Pays for the shop's first coin pack with the store's answer an hour away, says the coins it had once the sheet has
// gone, and plays on until it is killed.
[[noreturn]] void PayAndWaitForTheStore(const HeadlessOptions& options, const Server::Backend& server, int pipe) try {
    constexpr char kFirstBuy[] = "Shop/Slots/Content/CoinSlot/BuyButton";
    RunningGame game(options, Online());
    game.Serve(server);
    ICarServices& services = Load(game);
    // The events greet the player first, and the player closes them.
    const IPopupsManager& popups = services.Views().Popups().Manager();
    game.Run(1);
    for (int i = 0; i < 5 && popups.Active(); ++i) {
        game.Press(Key::Escape);
        game.Run(1);
    }
    services.Framework().Purchases().SimulateDelay(3600);
    game.Tap("BottomBar/ShopButton");
    game.Run(0.5F);
    for (int i = 0; i < 20 && !game.CanTap(game.At(kFirstBuy)); ++i) {
        game.Wheel("Shop/Slots", -2);
        game.Run(0.3F);
    }
    const int coins = services.GameStateService().GameState().stats.coins;
    game.Tap(kFirstBuy);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.WaitUntilGone("StoreSheet");
    game.Run(1);
    if (services.GameStateService().GameState().stats.coins != coins) throw std::runtime_error("Granted too soon");
    dprintf(pipe, "%d\n", coins);
    for (;;) game.Step();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    _exit(1);
}

struct Purse {
    int coins = 0;
    int transactions = 0;
};

/// Starts the game on the folder, waits for the store to hand over what it holds, and lets the game save.
Purse StartAndCount(const std::filesystem::path& folder, const Server::Backend& server, int expectedCoins) {
    RunningGame game({.dataFolder = folder}, Online());
    game.Serve(server);
    const IGameStateService& state = Load(game).GameStateService();
    game.WaitUntil([&] { return game.Services().Framework().Purchases().IsInitialized(); }, "the store");
    game.Run(2);
    game.WaitUntil([&] { return state.GameState().stats.coins >= expectedCoins; }, "the paid pack", 600);
    game.Run(1);
    return {state.GameState().stats.coins, state.GameState().transactionCount};
}

TEST(Kill, APackPaidForJustBeforeAKillArrivesOnceAtTheNextStart) {
    constexpr int kPackCoins = 1000;
    const SavedPlayer player(3, {});
    const TemporaryFolder serverFolder;
    const Server::Backend server(Server::BackendOptions{Online().serverSecret, serverFolder.Path()});
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        PayAndWaitForTheStore(player.Options(), server, ends[1]);
    }
    close(ends[1]);
    std::FILE* const reports = fdopen(ends[0], "r");
    int coins = -1;
    const bool paid = reports != nullptr && std::fscanf(reports, "%d", &coins) == 1;
    kill(child, SIGKILL);
    if (reports != nullptr) {
        std::fclose(reports);
    } else {
        close(ends[0]);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(paid) << "the game ended before it had paid";

    const std::filesystem::path folder = player.Options().dataFolder;
    const Purse first = StartAndCount(folder, server, coins + kPackCoins);
    EXPECT_EQ(first.coins, coins + kPackCoins);
    EXPECT_EQ(first.transactions, 1);
    const Purse again = StartAndCount(folder, server, coins + kPackCoins);
    EXPECT_EQ(again.coins, first.coins);
    EXPECT_EQ(again.transactions, 1);
}

}  // namespace
}  // namespace Vantor
