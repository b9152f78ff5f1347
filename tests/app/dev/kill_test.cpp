#include <atomic>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "shared/storage/json_reader.h"
#include "shared/text.h"
#include "tests/app/dev/dev_program.h"

namespace Vantor {
namespace {

using namespace Jastrel::Shared;
using namespace std::chrono_literals;

// What the shipped content gives: the shop's first coin pack, and the reward of a device's first sign-in.
constexpr int kPackCoins = 1000;
constexpr int kSignInReward = 200;

// What a kill must not lose, as the game reports it.
struct Belongings {
    int coins = 0;
    std::vector<int> scores;  // -1 for a level that is open but not finished
    bool rewarded = false;    // the first sign-in's reward is collected
    int payments = 0;         // the purchases delivered, as the player's payment history keeps them

    bool operator==(const Belongings&) const = default;
    int NextLevel() const { return static_cast<int>(scores.size()); }
    std::string Text() const {
        return fmt::format("coins {}, scores {}{}, {} payments", coins, fmt::join(scores, " "),
                           rewarded ? ", rewarded" : "", payments);
    }

    // A level begun, which gives it a score of 0; or won: its score, the next level open, and coins for it.
    bool IsPlayAfter(const Belongings& before) const {
        if (coins < before.coins || scores.size() < before.scores.size() || scores.size() > before.scores.size() + 1 ||
            rewarded != before.rewarded || payments != before.payments) {
            return false;
        }
        int changed = 0;
        for (std::size_t i = 0; i < before.scores.size(); ++i) {
            if (scores[i] < before.scores[i]) return false;
            changed += scores[i] != before.scores[i] ? 1 : 0;
        }
        return changed <= 1;
    }
};

// The states that the game reported in one launch, and what it was about to do when the kill came.
class Reports {
public:
    void Add(const Belongings& seen, int replies) {
        if (seen_.empty() || seen_.back().belongings != seen) seen_.push_back({seen, replies});
    }
    const Belongings& Last() const { return seen_.back().belongings; }
    std::size_t Count() const { return seen_.size(); }

    /// A step begins from the last state reported; what it makes of that is under way until the step is over.
    void Begin() { base = Last(); }
    void End() {
        coinsUnderWay = 0;
        playUnderWay = rewardUnderWay = paymentUnderWay = false;
    }

    Belongings base;
    int coinsUnderWay = 0;
    bool playUnderWay = false;
    bool rewardUnderWay = false;
    bool paymentUnderWay = false;
    /// Payments that a kill may have left with the store, which hands each over at a later start: one that comes
    /// while the game's state is still loading is left for the next.
    int owedPacks = 0;

    /// A restart must bring back a state from the last one that is on disk for certain, or what was under way could
    /// have made of the last. A state is on disk for certain once two more replies have come, since each reply takes
    /// a frame and a save asked for in one frame is written in the next.
    std::string Check(const Belongings& loaded, int replies, int& owedNext) const {
        std::size_t certain = 0;
        for (std::size_t i = 0; i < seen_.size(); ++i) {
            if (replies - seen_[i].replies >= 2) certain = i;
        }
        std::vector<std::string> allowed;
        // Until a level is played, each start begins the first; and a start hands over packs that are owed.
        const auto isAfterTheStart = [&](Belongings reported, int owed) {
            if (reported.scores == std::vector{-1}) reported.scores = {loaded.scores == std::vector{0} ? 0 : -1};
            for (int packs = 0; packs <= owed; ++packs, reported.coins += kPackCoins, ++reported.payments) {
                if (reported == loaded) {
                    owedNext = owed - packs;
                    return true;
                }
            }
            return false;
        };
        const bool paidUnseen = paymentUnderWay && Last().payments == base.payments;
        for (std::size_t i = certain; i < seen_.size(); ++i) {
            if (isAfterTheStart(seen_[i].belongings, owedPacks + (paidUnseen ? 1 : 0))) return {};
            allowed.push_back(seen_[i].belongings.Text());
        }
        Belongings made = base;
        made.coins += coinsUnderWay;
        made.rewarded = made.rewarded || rewardUnderWay;
        made.payments += paymentUnderWay ? 1 : 0;
        if (isAfterTheStart(made, owedPacks)) return {};
        owedNext = owedPacks;
        if (playUnderWay && loaded.IsPlayAfter(base)) return {};
        return fmt::format("After the kill the game loaded {}, but had reported\n{}\nand was making {}{}",
                           loaded.Text(), fmt::join(allowed, "\n"), made.Text(),
                           playUnderWay ? " or playing a level" : "");
    }

private:
    struct Seen {
        Belongings belongings;
        int replies = 0;
    };
    std::vector<Seen> seen_;
};

/// Plays on until a reply does not come.
class Player {
public:
    Player(const DevProgram& program, std::uint32_t seed) : program_(program), random_(seed) {}

    void Launch() {
        // A new player is asked for consent first. The first two settings last only until the game restarts; the
        // third is kept with the preferences.
        program_.WaitUntil("the map", [&] {
            for (const char* line :
                 {"DisableTutorial true", "DisableForceLaunchFirstLevel true", "SkipMapEntranceFlow"}) {
                Console(line);
            }
            if (!program_.ConsentButton().empty()) program_.AcceptConsent();
            return Console("scrollMap 0").empty() || InLevel();
        });
        Console("changeSpeed 4");  // so that more happens between two kills
        // A payment that a kill left unanswered is delivered as the store starts, and confirmed on the map.
        for (int frame = 0; frame < 40; ++frame) program_.client.Ask("getEnvironment");
        if (!OnScreen("OkButton", "ConfirmScreen").empty()) program_.TapUntilGone("OkButton", "ConfirmScreen");
    }

    /// Nothing while the game is still loading.
    std::optional<Belongings> Look() {
        const std::string reply = Console("logAndCopyLocalGameState");
        if (!reply.starts_with('{')) return std::nullopt;
        const JsonDocument state = JsonDocument::Parse(reply);
        Belongings seen{.coins = state.Root()["stats"]["coins"].AsInt(),
                        .rewarded = state.Root()["facebookRewardCollected"].AsBool(),
                        .payments = static_cast<int>(state.Root()["PaymentHistories"].Size())};
        for (const JsonReader& score : state.Root()["playerProgress"]["scores"].Items()) {
            seen.scores.push_back(score.AsInt());
        }
        return seen;
    }

    /// Earns and spends coins, plays the next level (taps, a win and a tap on to the next), buys the shop's first
    /// pack, and signs in with a new account, which brings the first sign-in's reward. With `moment`, the first step
    /// is a purchase, a sign-in or the reward, and `moment` is set just before the tap that makes it.
    void Play(Reports& reports, std::atomic<bool>* moment) {
        const auto look = [&] {
            const Belongings seen = *Look();
            reports.Add(seen, replies_);
        };
        Console("setLives 5");  // each kill within a level has cost one
        look();
        for (std::atomic<bool>* arm = moment;;) {
            reports.Begin();
            const std::uint32_t step = random_() % 8;
            const bool onTheMap = !InLevel();
            if (onTheMap && !OnScreen("OkButton", "EventYourReward").empty()) {
                TakeTheReward(reports,
                              std::exchange(arm, nullptr));  // offered again, after a kill before it was collected
            } else if (onTheMap && (arm != nullptr || step == 3) && !reports.base.rewarded && random_() % 3 != 0) {
                SignIn(reports, std::exchange(arm, nullptr));
            } else if (onTheMap && (arm != nullptr || step == 2)) {
                BuyAPack(reports, std::exchange(arm, nullptr));
            } else if (onTheMap && step % 2 == 0) {
                reports.coinsUnderWay = static_cast<int>(random_() % 300) - std::min(reports.base.coins, 150);
                Console(fmt::format("addCoins {}", reports.coinsUnderWay));
            } else {
                reports.playUnderWay = true;
                PlayLevel(reports.base.NextLevel(), look);
            }
            look();
            if (!reports.playUnderWay) Expect(reports);
            reports.End();
            if (const std::string error = program_.client.Ask("getLastError"); !Contains(error, "\"No errors\"")) {
                throw std::runtime_error("The game logged an error: " + error);
            }
        }
    }

    int Replies() const { return replies_; }

private:
    std::string Console(const std::string& line) {
        ++replies_;
        return program_.client.Console(line);
    }

    bool InLevel() const { return program_.client.Ask("getLevelIdAndSeed").starts_with('['); }
    std::string OnScreen(std::string_view name, std::string_view within) {
        ++replies_;
        return program_.OnScreen(name, within);
    }

    /// A button that stays on screen once it has opened what it opens.
    void TapThenWait(std::string_view name, std::string_view within, const std::function<bool()>& opened) {
        std::string path;
        program_.WaitUntil("a button", [&] { return !(path = OnScreen(name, within)).empty(); });
        program_.TapButton(path);
        program_.WaitUntil("what the button opens", opened);
    }

    double Height(const std::string& path) const {
        const std::string reply = program_.client.Ask("getOnScreenXY@" + path);
        if (!reply.starts_with('[')) return 0;
        return std::stod(Split(JsonDocument::Parse(reply).Root().Items().at(0)["position"].AsString(), ',').at(1));
    }

    /// A step that is over has made of its base just what it was to make: no less, and nothing twice.
    static void Expect(const Reports& reports) {
        Belongings made = reports.base;
        made.coins += reports.coinsUnderWay;
        made.rewarded = made.rewarded || reports.rewardUnderWay;
        made.payments += reports.paymentUnderWay ? 1 : 0;
        if (reports.Last() != made) {
            throw std::runtime_error(fmt::format("From {} a step made {}, where it was to make {}", reports.base.Text(),
                                                 reports.Last().Text(), made.Text()));
        }
    }

    static void Arm(std::atomic<bool>* moment) {
        if (moment != nullptr) *moment = true;
    }

    /// From the shop, through the store's sheet; the pack comes in the frame after the payment.
    void BuyAPack(Reports& reports, std::atomic<bool>* moment) {
        TapThenWait("ShopButton", "BottomBar", [&] { return !OnScreen("BuyButton", "Shop(Clone)").empty(); });
        std::string buy;
        // It stands below the offers, under the bottom bar until the list is scrolled.
        program_.WaitUntil("the first pack", [&] {
            if (!(buy = OnScreen("BuyButton", "CoinSlot")).empty() && Height(buy) > 0.2) return true;
            program_.Wheel(0.5, 0.5, 2);
            return false;
        });
        program_.TapButton(buy);
        std::string pay;
        program_.WaitUntil("the store's sheet", [&] { return !(pay = OnScreen("YesButton", "StoreSheet")).empty(); });
        reports.coinsUnderWay = kPackCoins;
        reports.paymentUnderWay = true;
        Arm(moment);
        program_.TapButton(pay);
        program_.TapUntilGone("OkButton", "ConfirmScreen");
        TapThenWait("MapButton", "BottomBar", [&] { return OnScreen("BuyButton", "Shop(Clone)").empty(); });
    }

    /// From the message center, on the network's page: a new account, then the reward of a first sign-in.
    void SignIn(Reports& reports, std::atomic<bool>* moment) {
        const bool armAtTheReward = random_() % 3 == 0;
        TapThenWait("MessageCenterButton", "TopBar", [&] { return !OnScreen("Close", "MessageCenterScreen").empty(); });
        for (int frame = 0; frame < 10; ++frame) program_.client.Ask("getEnvironment");
        if (OnScreen("ConnectButton(Clone)", "FacebookConnect").empty()) {
            // Signed in before a kill: the reward that it was not given is offered again.
            for (int frame = 0; OnScreen("OkButton", "EventYourReward").empty(); ++frame) {
                if (frame == 600) throw std::runtime_error("Signed in, and the first sign-in's reward is not offered");
            }
            TakeTheReward(reports, moment);
            return CloseTheMessageCenter();
        }
        TapThenWait("ConnectButton(Clone)", "FacebookConnect",
                    [&] { return !OnScreen("CreateButton", "SignInPage").empty(); });
        const std::string name = fmt::format("Kim{}", random_() % 1'000'000);
        for (const auto& [field, text] : {std::pair("Name", name), std::pair("Password", "secret-of-" + name)}) {
            std::string path;
            program_.WaitUntil(field, [&] { return !(path = OnScreen(field, "SignInPage")).empty(); });
            program_.TapButton(path);
            program_.Type(text);
        }
        if (!armAtTheReward) Arm(moment);
        program_.TapUntilGone("CreateButton", "SignInPage");
        program_.WaitUntil("the first sign-in's reward",
                           [&] { return !OnScreen("OkButton", "EventYourReward").empty(); });
        TakeTheReward(reports, armAtTheReward ? moment : nullptr);
        CloseTheMessageCenter();
    }

    void CloseTheMessageCenter() {
        if (!OnScreen("Close", "MessageCenterScreen").empty()) program_.TapUntilGone("Close", "MessageCenterScreen");
    }

    void TakeTheReward(Reports& reports, std::atomic<bool>* moment) {
        reports.rewardUnderWay = !reports.base.rewarded;
        reports.coinsUnderWay = reports.base.rewarded ? 0 : kSignInReward;
        Arm(moment);
        program_.TapUntilGone("OkButton", "EventYourReward");
    }

    void PlayLevel(int level, const std::function<void()>& look) {
        if (!InLevel()) {
            program_.WaitUntil("the level", [&] { return Console(fmt::format("startLevel {}", level)).empty(); });
        }
        program_.WaitForRest();
        for (int taps = static_cast<int>(random_() % 3); taps > 0; --taps) TapAnArrow();
        Console("win");
        std::string next;
        program_.WaitUntil("the win", [&] {
            look();
            return !(next = program_.OnScreen("NextButton")).empty();
        });
        program_.WaitUntil("the way on", [&] {
            look();
            return !program_.TapButton(next);
        });
    }

    void TapAnArrow() {
        const JsonDocument rows = JsonDocument::Parse(program_.client.Ask("getArrows"));
        if (rows.Root().Size() == 0) return;
        const std::vector<JsonReader> row = rows.Root()[random_() % rows.Root().Size()].Items();
        if (row.empty()) return;
        const JsonReader arrow = row[random_() % row.size()];
        program_.Tap(arrow["onScreenX"].AsDouble(), arrow["onScreenY"].AsDouble());
    }

    const DevProgram& program_;
    std::mt19937 random_;
    int replies_ = 0;
};

enum class KillAt { ARandomTime, AWrite, AMomentsWrite };

/// Kills the game after a while; or after a while, as soon as it next writes to its folder; or at the first write
/// after `moment` is set, which the player does just before the tap that buys, signs in or takes a reward.
class Killer {
public:
    Killer(Testing::Process& game, const std::filesystem::path& folder, std::chrono::milliseconds after, KillAt at,
           const std::atomic<bool>& moment)
        : thread_([this, &game, folder, after, at, &moment] {
              std::this_thread::sleep_for(after);
              const int watch = Watch(folder);
              if (at == KillAt::AMomentsWrite) {
                  for (int waited = 0; !moment && waited < 120'000; ++waited) std::this_thread::sleep_for(1ms);
                  Drain(watch);
              }
              if (at != KillAt::ARandomTime) {
                  pollfd ready{watch, POLLIN};
                  poll(&ready, 1, 10'000);
              }
              close(watch);
              killed_ = true;
              game.Kill();
          }) {}
    ~Killer() { thread_.join(); }

    bool Killed() const { return killed_; }

private:
    // The game's files, and its server's beside them.
    static int Watch(const std::filesystem::path& folder) {
        const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        for (const std::filesystem::path& watched : {folder, folder / "server"}) {
            inotify_add_watch(watch, watched.c_str(), IN_MODIFY | IN_CREATE | IN_MOVED_TO);
        }
        return watch;
    }

    // Forgets the writes that came before the moment.
    static void Drain(int watch) {
        alignas(inotify_event) char buffer[4096];
        while (read(watch, buffer, sizeof buffer) > 0) {
        }
    }

    std::atomic<bool> killed_ = false;
    std::thread thread_;
};

int Rounds() {
    const char* const text = std::getenv("CARPOOL_REAL_KILLS");
    return text != nullptr ? ParseInt(text).value_or(0) : 4;
}

// The real program, with a window in a virtual display, killed at random moments: while it loads, as it plays, and as
// it writes its folder. Each start must load without an error and bring back all that had been saved.
TEST(KilledProgram, LosesNothingThatItHadSaved) {
    constexpr int kLoadingMilliseconds = 4000;
    constexpr int kPlayingMilliseconds = 10'000;
    const Testing::VirtualDisplay display;
    const Testing::TemporaryFolder folder;
    const std::uint32_t seed = std::random_device()();
    std::mt19937 random(seed);
    SCOPED_TRACE(fmt::format("seed {}", seed));
    fmt::print("The moments of the kills come from seed {}\n", seed);
    Reports before;
    int repliesBefore = 0;
    const int rounds = Rounds();
    for (int round = 0; round <= rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        if (round % 3 == 2 && round < rounds) {
            Testing::Process loading(DevProgram::Command(folder.Path()));
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % kLoadingMilliseconds));
            loading.Kill();
            fmt::print("Round {}: killed while it loaded\n", round);
            std::fflush(stdout);
            continue;
        }
        DevProgram program(folder.Path());
        Player player(program, random());
        player.Launch();
        const Belongings loaded = *player.Look();
        ASSERT_THAT(program.client.Ask("getLastError"), testing::HasSubstr("\"No errors\""));
        int owed = 0;
        if (round > 0) ASSERT_EQ(before.Check(loaded, repliesBefore, owed), "");
        if (round == rounds) break;

        Reports reports;
        reports.Add(loaded, player.Replies());  // a kill may come before the first report
        reports.owedPacks = owed;
        const auto at = static_cast<KillAt>(random() % 3);
        const auto after = std::chrono::milliseconds(at == KillAt::AMomentsWrite ? 0 : random() % kPlayingMilliseconds);
        std::atomic<bool> moment = false;
        {
            const Killer killer(program.game, folder.Path(), after, at, moment);
            try {
                player.Play(reports, at == KillAt::AMomentsWrite ? &moment : nullptr);
            } catch (const std::exception& error) {
                if (!killer.Killed()) throw;
            }
        }
        constexpr const char* kHow[] = {"", "as it wrote ", "at the write of a purchase, a sign-in or its reward "};
        fmt::print("Round {}: loaded {}; {} states reported, then killed {}after {} ms\n", round, loaded.Text(),
                   reports.Count(), kHow[static_cast<int>(at)], after.count());
        std::fflush(stdout);
        before = reports;
        repliesBefore = player.Replies();
    }
}

}  // namespace
}  // namespace Vantor
