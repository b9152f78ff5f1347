#include <atomic>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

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

// What a kill must not lose, as the game reports it.
struct Belongings {
    int coins = 0;
    std::vector<int> scores;  // -1 for a level that is open but not finished

    bool operator==(const Belongings&) const = default;
    int NextLevel() const { return static_cast<int>(scores.size()); }
    std::string Text() const { return fmt::format("coins {}, scores {}", coins, fmt::join(scores, " ")); }

    // A level begun, which gives it a score of 0; or won: its score, the next level open, and coins for it.
    bool IsPlayAfter(const Belongings& before) const {
        if (coins < before.coins || scores.size() < before.scores.size() || scores.size() > before.scores.size() + 1) {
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

    int coinsUnderWay = 0;
    bool playUnderWay = false;

    /// A restart must bring back a state from the last one that is on disk for certain, or what was under way could
    /// have made of the last. A state is on disk for certain once two more replies have come, since each reply takes
    /// a frame and a save asked for in one frame is written in the next.
    std::string Check(const Belongings& loaded, int replies) const {
        std::size_t certain = 0;
        for (std::size_t i = 0; i < seen_.size(); ++i) {
            if (replies - seen_[i].replies >= 2) certain = i;
        }
        std::vector<std::string> allowed;
        for (std::size_t i = certain; i < seen_.size(); ++i) {
            if (seen_[i].belongings == loaded) return {};
            allowed.push_back(seen_[i].belongings.Text());
        }
        Belongings made = Last();
        made.coins += coinsUnderWay;
        if (made == loaded || (playUnderWay && loaded.IsPlayAfter(Last()))) return {};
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
    }

    /// Nothing while the game is still loading.
    std::optional<Belongings> Look() {
        const std::string reply = Console("logAndCopyLocalGameState");
        if (!reply.starts_with('{')) return std::nullopt;
        const JsonDocument state = JsonDocument::Parse(reply);
        Belongings seen{.coins = state.Root()["stats"]["coins"].AsInt()};
        for (const JsonReader& score : state.Root()["playerProgress"]["scores"].Items()) {
            seen.scores.push_back(score.AsInt());
        }
        return seen;
    }

    // Earns and spends coins, and plays the next level: taps, a win and a tap on to the next.
    void Play(Reports& reports) {
        const auto look = [&] {
            const Belongings seen = *Look();
            reports.Add(seen, replies_);
        };
        Console("setLives 5");  // each kill within a level has cost one
        look();
        for (;;) {
            const Belongings last = reports.Last();
            if (random_() % 2 == 0) {
                reports.coinsUnderWay = static_cast<int>(random_() % 300) - std::min(last.coins, 150);
                Console(fmt::format("addCoins {}", reports.coinsUnderWay));
            } else {
                reports.playUnderWay = true;
                PlayLevel(last.NextLevel(), look);
            }
            look();
            reports.coinsUnderWay = 0;
            reports.playUnderWay = false;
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

/// Kills the game after a while; or after a while, as soon as it next writes to its folder.
class Killer {
public:
    Killer(Testing::Process& game, const std::filesystem::path& folder, std::chrono::milliseconds after, bool asItSaves)
        : thread_([this, &game, folder, after, asItSaves] {
              std::this_thread::sleep_for(after);
              if (asItSaves) WaitForWrite(folder);
              killed_ = true;
              game.Kill();
          }) {}
    ~Killer() { thread_.join(); }

    bool Killed() const { return killed_; }

private:
    static void WaitForWrite(const std::filesystem::path& folder) {
        const int watch = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(watch, folder.c_str(), IN_MODIFY | IN_CREATE | IN_MOVED_TO);
        pollfd ready{watch, POLLIN};
        poll(&ready, 1, 10'000);
        close(watch);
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
        if (round > 0) ASSERT_EQ(before.Check(loaded, repliesBefore), "");
        if (round == rounds) break;

        Reports reports;
        reports.Add(loaded, player.Replies());  // a kill may come before the first report
        const auto after = std::chrono::milliseconds(random() % kPlayingMilliseconds);
        const bool asItSaves = random() % 2 == 0;
        {
            const Killer killer(program.game, folder.Path(), after, asItSaves);
            try {
                player.Play(reports);
            } catch (const std::exception& error) {
                if (!killer.Killed()) throw;
            }
        }
        fmt::print("Round {}: loaded {}; {} states reported, then killed {}after {} ms\n", round, loaded.Text(),
                   reports.Count(), asItSaves ? "as it wrote " : "", after.count());
        std::fflush(stdout);
        before = reports;
        repliesBefore = player.Replies();
    }
}

}  // namespace
}  // namespace Vantor
