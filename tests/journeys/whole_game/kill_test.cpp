#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/common/contracts/i_car_services.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_auth.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "app/play/contracts/i_life_service.h"
#include "app/social/contracts/i_request_service.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "server/routes.h"
#include "tests/journeys/social/one_server.h"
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
    IGameStateService& state = game.ApplicationServices().GameStateService();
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

/// Runs `play` in a process of its own, which never returns from it, with the writing end of a pipe; gives the
/// process and the reading end.
template <class Play>
std::pair<pid_t, int> Fork(Play play) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("No process");
    if (child == 0) {
        close(ends[0]);
        play(ends[1]);
    }
    close(ends[1]);
    return {child, ends[0]};
}

/// Kills a playing process after some frames, or as it next saves. Gives the states that the disk may then hold: the
/// last one that was written, and those that were on their way.
std::vector<std::string> PlayAndKill(const HeadlessOptions& options, int day, int frames, bool whileSaving,
                                     std::string before) {
    const auto [child, reading] = Fork([&](int pipe) { PlayUntilKilled(options, day, pipe); });
    std::vector<std::string> states{std::move(before)};
    std::FILE* const reports = fdopen(reading, "r");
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
    const IGameStateService& state = game.ApplicationServices().GameStateService();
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
    const PopupsManager& popups = services.Views().Popups().Manager();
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
    game.WaitUntil([&] { return game.ApplicationServices().Framework().Purchases().IsInitialized(); }, "the store");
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

/// Runs `play` in a process of its own, which ends by killing itself; gives the number that it reported before.
template <class Play>
int InAProcessThatIsKilled(Play play) {
    const auto [child, reading] = Fork([&](int pipe) {
        try {
            play([pipe](int number) { dprintf(pipe, "%d\n", number); });
            fmt::print(stderr, "The game was not killed\n");
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        _exit(1);
    });
    std::FILE* const reports = fdopen(reading, "r");
    int number = -1;
    const bool reported = reports != nullptr && std::fscanf(reports, "%d", &number) == 1;
    if (reports != nullptr) std::fclose(reports);
    int status = 0;
    waitpid(child, &status, 0);
    if (!reported || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        throw std::runtime_error("The game ended before its kill");
    }
    return number;
}

constexpr char kAcceptAll[] = "MessageCenterScreen/MainWindow/AcceptAllButton";

Node FirstRowButton(PlayingGame& game) {
    return game.At("MessageCenterScreen/MainWindow/Content/Slots/Content").Child(0).Find("ButtonAccept");
}

/// Bob sends Ann the life she asked for, and Ann's game takes it in her message center by `take`; it is killed the
/// moment the network has deleted the request, before anything else runs.
void KeepsAFriendsLifeOverAKill(const std::function<void(PlayingGame&)>& take) {
    const OneServer one;
    const PixelSize size = HeadlessOptions().size;
    std::optional<PlayingGame> ann(std::in_place, 20, PlayingGame::Edit{}, size, one.launch);
    const SavedPlayer annDevice = *ann;
    {
        PlayingGame bob(20, {}, size, one.launch, 2);
        for (auto [game, name] : {std::pair(&*ann, "Ann"), std::pair(&bob, "Bob")}) {
            CloseStarRaceIntro(*game);
            SignIn(*game, name, true);
            game->PlaySolution(20);
            game->WaitForResult();
        }
        one.Befriend("Ann", "Bob");
        for (PlayingGame* game : {&*ann, &bob}) {
            game->SkipTime(301);
            Reload(*game);
        }
        // Ann asks, and Bob sends her a life.
        ann->Services().Views().Popups().Social().ShowRequestAsk();
        ann->Tap("RequestAskScreen/MainWindow/SendButton");
        ann->WaitUntilGone("RequestAskScreen");
        Reload(bob);
        bob.Services().Views().Popups().Social().ShowMessageCenter();
        bob.WaitFor(kAcceptAll);
        bob.Run(1);
        bob.Tap(FirstRowButton(bob));
        bob.WaitUntil([&] { return bob.Services().RequestService().RequestsCount() == 0; }, "the life to go");
    }
    ann.reset();

    const int lives = InAProcessThatIsKilled([&](const auto& report) {
        PlayingGame game(annDevice, {}, size, one.launch);
        Reload(game);
        game.Services().LifeService().SetLifesAndDispatch(1);
        game.ApplicationServices().GameStateService().Save();
        game.Views().Popups().Social().ShowMessageCenter();
        game.WaitFor(kAcceptAll);
        game.Run(1);
        IRequestService& requests = game.Services().RequestService();
        if (requests.RequestsCount() != 1) throw std::runtime_error("Bob's life is not in the message center");
        report(game.Services().LifeService().Lifes());
        requests.OnRequestsCountChange().Subscribe(game.ApplicationServices().Life(), [&] {
            if (requests.RequestsCount() == 0) kill(getpid(), SIGKILL);
        });
        take(game);
        game.Run(10);
    });

    PlayingGame again(annDevice, {}, size, one.launch);
    EXPECT_EQ(again.Services().LifeService().Lifes(), lives + 1);
    again.Run(2);
    EXPECT_EQ(again.Services().RequestService().RequestsCount(), 0) << "it gives nothing again";
    EXPECT_EQ(again.Services().LifeService().Lifes(), lives + 1);
    std::int64_t left = -1;
    one.Operate([&](Server::Sql& db) { left = db.Query("SELECT COUNT(*) FROM social_requests", {})[0].Integer(0); });
    EXPECT_EQ(left, 0);
}

TEST(Kill, AFriendsLifeTakenInTheMessageCenterIsKeptWhenTheKillComesAsTheServerLetsItsRequestGo) {
    {
        SCOPED_TRACE("by Send & accept all");
        KeepsAFriendsLifeOverAKill([](PlayingGame& game) { game.Tap(kAcceptAll); });
    }
    SCOPED_TRACE("by its row");
    KeepsAFriendsLifeOverAKill([](PlayingGame& game) { game.Tap(FirstRowButton(game)); });
}

/// On the network's page, by taps: a name, its password and "New account", which the game then waits for.
void AskForANewAccount(PlayingGame& game, const std::string& name) {
    OpenSignInPage(game);
    game.Tap(std::string(kSignInPage) + "/Content/Name");
    game.Type(name);
    game.Tap(std::string(kSignInPage) + "/Content/Password");
    game.Type("secret-of-" + name);
    game.Tap(std::string(kSignInPage) + "/CreateButton");
}

TEST(Kill, AKillBeforeTheFirstSignInsRewardIsCollectedOffersItAgainAtTheNextStart) {
    const OneServer one;
    const PixelSize size = HeadlessOptions().size;
    const SavedPlayer device(20, {});
    const int coins = InAProcessThatIsKilled([&](const auto& report) {
        PlayingGame game(device, {}, size, one.launch);
        CloseStarRaceIntro(game);
        report(game.State().stats.coins);
        AskForANewAccount(game, "Dee");
        game.WaitFor("EventYourReward/MainWindow/OkButton", 20'000);
        kill(getpid(), SIGKILL);
    });

    const int reward = [&] {
        PlayingGame game(device, {}, size, one.launch);
        EXPECT_TRUE(game.Services().SocialService().IsLoggedIn());
        game.WaitFor("EventYourReward/MainWindow/OkButton");
        EXPECT_EQ(game.State().stats.coins, coins) << "granted as it is collected";
        game.Tap("EventYourReward/MainWindow/OkButton");
        game.WaitUntilGone("EventYourReward");
        return game.State().stats.coins - coins;
    }();
    EXPECT_EQ(reward, 200);
    PlayingGame game(device, {}, size, one.launch);
    game.Run(3);
    EXPECT_FALSE(game.IsShown("EventYourReward"));
    EXPECT_EQ(game.State().stats.coins, coins + reward);
}

/// The sign-ins that lead to a device's profile on the game server.
std::int64_t LinkedSignIns(const OneServer& one) {
    std::int64_t linked = -1;
    one.Operate([&](Server::Sql& db) {
        linked =
            db.Query("SELECT COUNT(*) FROM sign_ins JOIN devices ON devices.profile = sign_ins.profile", {})[0].Integer(
                0);
    });
    return linked;
}

/// Signs in by `signIn` in a game that is killed in its second frame signed in: the sign-in was written at the end of
/// the first, and the profile's link, which waits for the server's answers to the restore and the link, is still to
/// come. The next start on that device must make the link. `prepare` readies each launch.
void LinksASignInKilledBeforeTheServerDid(const PlayingGame::Prepare& prepare,
                                          const std::function<void(PlayingGame&)>& signIn) {
    const OneServer one;
    const PixelSize size = HeadlessOptions().size;
    const SavedPlayer device(20, {});
    InAProcessThatIsKilled([&](const auto& report) {
        PlayingGame game(device, prepare, size, one.launch);
        CloseStarRaceIntro(game);
        report(0);
        const ISocialService& social = game.Services().SocialService();
        int framesSignedIn = 0;
        game.GetRuntime().EachUpdate(game.ApplicationServices().Life(), [&](float) {
            if (social.IsLoggedIn() && ++framesSignedIn == 2) kill(getpid(), SIGKILL);
        });
        signIn(game);
        game.Run(20);
    });
    ASSERT_EQ(LinkedSignIns(one), 0) << "killed before the link";

    PlayingGame game(device, prepare, size, one.launch);
    EXPECT_TRUE(game.Services().SocialService().IsLoggedIn());
    game.WaitUntil([&] { return LinkedSignIns(one) == 1; }, "the profile's link", 20'000);
}

TEST(Kill, ASignInKilledBeforeItsProfileIsLinkedLinksItAtTheNextStart) {
    LinksASignInKilledBeforeTheServerDid({}, [](PlayingGame& game) { AskForANewAccount(game, "Eve"); });
}

TEST(Kill, AnAppleSignInKilledBeforeItsProfileIsLinkedLinksItAtTheNextStart) {
    // An iPhone, whose Apple sign-in is the framework's stand-in: one user, who answers at once and is still signed
    // in at the next start.
    const auto onAnIPhone = [](PlayingGame& game) {
        game.Platform().Device().facts.platform = RuntimePlatform::IPhone;
        game.App().Process().Framework().Auth().Register(
            std::make_unique<ScriptedAuthService>(ZAuthSIWA::kServiceName, "apple-7"));
    };
    LinksASignInKilledBeforeTheServerDid(onAnIPhone, [](PlayingGame& game) {
        game.Views().Screens().ShowMenu(SubScreenType::Settings);
        game.Tap("SettingsScreen_2.0/Safe/Column/Account/Row/AppleConnect");
    });
}

constexpr char kConfirmTheGift[] = "MassCompensationPopup/MainWindow/Confirm";

/// The messages that the server still holds.
std::int64_t MessagesLeft(const OneServer& one) {
    std::int64_t left = -1;
    one.Operate([&](Server::Sql& db) { left = db.Query("SELECT COUNT(*) FROM messages", {})[0].Integer(0); });
    return left;
}

// The operator's gift, confirmed and then killed: in the frame that grants it, the next one, and a moment later, and
// once with the server out of reach from the tap on. The grant is written as it is made, before the server is told,
// so the next start has it granted, tells the server again if it must, and never offers it again.
TEST(Kill, AGiftConfirmedJustBeforeAKillIsGrantedOnce) {
    constexpr int kGift = 500;
    std::set<std::int64_t> leftAtTheKill;
    const struct {
        int framesAfterTheGrant;
        bool reachable;
    } kills[] = {{0, true}, {1, true}, {30, true}, {30, false}};
    for (const auto [framesAfterTheGrant, reachable] : kills) {
        SCOPED_TRACE(fmt::format("killed {} frames after the grant, {}", framesAfterTheGrant,
                                 reachable ? "online" : "with the server out of reach"));
        const OneServer one;
        const PixelSize size = HeadlessOptions().size;
        const SavedPlayer device(20, {});
        std::string player;
        {
            PlayingGame game(device, {}, size, one.launch);
            CloseStarRaceIntro(game);
            player = game.Services().Framework().AnalyticsVDA().UserId();
        }
        one.Operate([&](Server::Sql& db) {
            Server::QueueMessage(db, player, "Reward", "$Rewards",
                                 fmt::format(R"({{"name": "Sorry", "coins": {}}})", kGift));
        });
        const int coins = InAProcessThatIsKilled([&](const auto& report) {
            PlayingGame game(device, {}, size, one.launch);
            game.WaitFor(kConfirmTheGift);
            const int before = game.State().stats.coins;
            report(before);
            const Subscription watching =
                game.GetRuntime().EachUpdate(game.Services().Life(), [&, frames = 0](float) mutable {
                    if (game.State().stats.coins != before && frames++ == framesAfterTheGrant) kill(getpid(), SIGKILL);
                });
            if (!reachable) {
                game.Platform().Http().Serve([](const Engine::HttpRequest&) { return HttpResponse{.status = 503}; });
            }
            game.Tap(kConfirmTheGift);
            game.Run(10);
        });
        leftAtTheKill.insert(MessagesLeft(one));

        PlayingGame game(device, {}, size, one.launch);
        game.Run(4);
        EXPECT_FALSE(game.IsShown("MassCompensationPopup"));
        EXPECT_EQ(game.State().stats.coins, coins + kGift);
        game.WaitUntil([&] { return game.State().grantedCompensations.empty(); }, "the acknowledgement");
        EXPECT_EQ(MessagesLeft(one), 0);
    }
    EXPECT_THAT(leftAtTheKill, testing::Contains(1)) << "the server out of reach kept the gift until the next start";
}

constexpr char kFreeSpin[] = "DailySpin2/MainWindow/FreeButton";

// The day's free spin of the wheel, whose first prize is a joker, killed as the wheel begins to turn, as it slows, and
// with the prize on screen: the next start has the joker once, and the spin used.
TEST(Kill, AKillWhileTheWheelTurnsKeepsItsPrize) {
    const struct {
        const char* when;
        std::function<bool(PlayingGame&, int frames)> now;
    } kills[] = {
        {"as the wheel begins to turn", [](PlayingGame&, int frames) { return frames == 30; }},
        {"as it slows", [](PlayingGame&, int frames) { return frames == 150; }},
        {"with the prize on screen", [](PlayingGame& game, int) { return game.IsShown("YourReward"); }},
    };
    const auto jokers = [](PlayingGame& game) { return game.State().boosts.GetBoostCount(BoostType::JOKER); };
    for (const auto& moment : kills) {
        SCOPED_TRACE(moment.when);
        const SavedPlayer device(20, [](GameState& state) { state.stats.dailyFreeSpinClaimTimestamp = 0; });
        const int before = InAProcessThatIsKilled([&](const auto& report) {
            PlayingGame game(device, {});
            game.WaitFor(kFreeSpin);
            game.Run(0.5F);
            report(jokers(game));
            game.Tap(kFreeSpin);
            const Subscription watching =
                game.GetRuntime().EachUpdate(game.Services().Life(), [&, frames = 0](float) mutable {
                    if (moment.now(game, ++frames)) kill(getpid(), SIGKILL);
                });
            game.Run(20);
        });

        PlayingGame game(device, {});
        game.Run(2);
        EXPECT_EQ(jokers(game), before + 1);
        EXPECT_FALSE(game.IsShown(kFreeSpin)) << "the spin was used";
    }
}

}  // namespace
}  // namespace Vantor
