#include <algorithm>
#include <map>
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "app/contracts/foundation/i_input_service.h"
#include "app/contracts/game/i_game.h"
#include "app/contracts/liveops/i_live_ops_service.h"
#include "app/contracts/play/i_play_service.h"
#include "app/contracts/state/i_game_state_service.h"
#include "app/contracts/ui/i_car_view.h"
#include "app/contracts/ui/i_car_views.h"
#include "app/contracts/ui/i_layers.h"
#include "app/contracts/ui/i_popup.h"
#include "app/contracts/ui/i_popups_manager.h"
#include "app/dev/dev_service.h"
#include "app/model/enum_caster.h"
#include "engine/ui/label.h"
#include "gameplay/setup/game_session.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/whole_game/steady_player.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

/// The coins and boosters that a player holds.
struct Stock {
    int coins = 0;
    std::map<BoostType, int> boosters;

    static Stock Of(const GameState& state) {
        Stock stock{state.stats.coins, {}};
        for (const BoostType type : kBoosters) stock.boosters[type] = state.boosts.GetBoostCount(type);
        return stock;
    }
    /// With the coins and boosters of those rewards added.
    Stock With(const std::vector<Reward>& rewards) const {
        Stock more = *this;
        for (const Reward& reward : rewards) {
            if (reward.Type() == RewardType::COIN) more.coins += reward.quantity;
            const BoostType booster = EnumCaster::GetBoostType(reward.Type());
            if (booster != BoostType::NONE) more.boosters[booster] += reward.quantity;
        }
        return more;
    }
    bool operator==(const Stock&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stock& stock) {
    out << "coins " << stock.coins;
    for (const auto& [type, count] : stock.boosters) out << ", " << EnumName(type) << " " << count;
    return out;
}

/// A new installation that plays its first levels by taps, the stored solution of each, and comes back the next
/// day, when the events that greeted it on the way introduce themselves again. With a server it has the game's own.
/// A tester may choose the demo content in the console first, where every event runs from level 1.
class NewInstallation {
protected:
    struct Setup {
        bool online = false;
        bool demo = false;
        int levels = 0;
        std::set<GameType> eventsLeftAlone;
    };

    explicit NewInstallation(Setup setup)
        : game_({}, setup.online ? Online() : LaunchSettings{}),
          player_(std::in_place, game_, SteadyPlayer::Habits{.eventsLeftAlone = setup.eventsLeftAlone}) {
        if (setup.online) game_.Serve(server_.emplace(ServerOptions()));
        AppProcess& process = game_.App().Process();
        DevService& dev = process.Create<DevService>(process);
        game_.App().OnServicesReady().Subscribe(process.Life(), [&dev](ICarServices& services) { dev.Init(services); });
        Load(game_);
        if (setup.demo) {
            game_.Press(Key::Backquote);
            game_.Type("useDemoContent");
            game_.Press(Key::Enter);
            Load(game_);
            game_.Press(Key::Escape);  // the console
        }
        for (int level = 1; level <= setup.levels; ++level) player_->PlayThrough(level);
        player_.reset();
        ComeBackAfter(24 * 3600 + 60);
    }

    ICarServices& Services() { return game_.Services(); }
    GameState& State() { return Services().GameStateService().GameState(); }
    IRewardRushExtended& Extended() { return Services().LiveOps().RewardRushExtended(); }
    ITropicalAdventure& Island() { return Services().LiveOps().TropicalAdventure(); }

    /// The game in the background while the clock moves on.
    void ComeBackAfter(double seconds) {
        game_.SetFocus(false);
        game_.SkipTime(seconds);
        game_.Step(2);
        game_.SetFocus(true);
    }

    std::string TopPopup() {
        const PopupPtr top = Services().Views().Popups().Manager().Active();
        if (!top || !top->Go()) return "";
        const std::string name = top->Go().Name();
        return name.substr(0, name.find('('));
    }

    /// Closes with the back key what greets the player, and an event screen that the back key opened, until the map
    /// has taken taps for a while or `stopAt` is on top. Gives the popups in the order they came, each once. Every
    /// popup is inspected for raw keys and missing pictures first.
    std::vector<std::string> CloseGreetings(std::string_view stopAt = {}) {
        std::vector<std::string> seen;
        for (int i = 0, quiet = 0; i < 40 && quiet < 3; ++i) {
            game_.Run(1);
            const std::string top = TopPopup();
            quiet = top.empty() && game_.IsOnMap() && Services().InputService().IsActive() ? quiet + 1 : 0;
            if (quiet > 0) continue;
            if (!top.empty() && (seen.empty() || seen.back() != top)) {
                game_.Inspect();
                seen.push_back(top);
            }
            if (!stopAt.empty() && top == stopAt) return seen;
            game_.Press(Key::Escape);
        }
        return seen;
    }

    /// Visits the map again and again until that intro greets the player; leaves it open. Each visit opens the screen
    /// of another event that is on the map, and goes back: a rush that has been won leaves the map for the week.
    void MeetIntro(std::string_view intro) {
        struct Screen {
            std::string_view intro;
            std::string_view icon;
            std::string_view screen;
        };
        constexpr Screen kScreens[] = {
            {"RewardRushIntroPopup", "RewardRushIcon/Button", "EventWindow2"},
            {"RewardRushExtendedIntroPopup", "RewardRushExtendedIcon/Button", "RewardRushExtendedStages"},
            {"TropicalAdventureIntroPopup", "IconTropicalAdventure/Button", "TropicalAdventureView"},
        };
        for (int visit = 0; visit < 8; ++visit) {
            const std::vector<std::string> seen = CloseGreetings(intro);
            if (!seen.empty() && seen.back() == intro) return;
            const auto other = std::ranges::find_if(
                kScreens, [&](const Screen& screen) { return screen.intro != intro && game_.IsShown(screen.icon); });
            ASSERT_NE(other, std::end(kScreens)) << "no event's screen leads back to the map";
            game_.Tap(other->icon);
            game_.WaitFor(other->screen);
            game_.Press(Key::Escape);
        }
        FAIL() << intro << " never greeted the player";
    }

    /// Taps `button`, then `play` if given, and wins the level that starts with the board's stored solution, tap by
    /// tap. Ends at the won popup. Where the screen opens the `play` popup by itself, it is not tapped.
    void WinBoard(int board, std::string_view button, std::string_view play = {}) {
        const StoredSolution solution = StoredSolution::Of(board);
        Services().PlayService().UseSeedsForNextGame(solution.seeds);
        if (play.empty()) {
            game_.Tap(button);
        } else {
            game_.WaitUntil([&] { return game_.IsShown(play) || game_.CanTap(game_.At(button)); }, button);
            if (!game_.IsShown(play)) game_.Tap(button);
            game_.Tap(play);
        }
        for (const Point arrow : solution.taps) {
            const int moves = game_.Moves();
            for (int frame = 0; frame < 2000 && game_.Moves() == moves; ++frame) {
                const std::vector<Point> open = game_.OpenArrows();
                if (std::find(open.begin(), open.end(), arrow) != open.end()) {
                    game_.TapAt(game_.PointOfCell(arrow));
                } else {
                    game_.Step();
                }
            }
            ASSERT_GT(game_.Moves(), moves) << "board " << board << ": the arrow at " << arrow.x << "," << arrow.y;
            game_.WaitUntil([&] { return game_.Level() == nullptr || game_.Level()->Session().IsAtRest(); },
                            "the end of the move");
        }
        game_.WaitFor("LevelWonPopup/NextButton");
    }

    /// After the won event has left the map, a synchronisation pays nothing again, and the player who comes back after
    /// the week's end finds the next occurrence on the map. A long absence restarts the game: `event` finds the event
    /// among the services of the moment.
    template <class Model, class Event>
    void ExpectTheNextWeekAfter(const LiveOpEntity<Model>& week, Event event, std::string_view icon) {
        const Stock paid = Stock::Of(State());
        CloseGreetings();
        EXPECT_FALSE(game_.IsShown(icon)) << "the won event leaves the map";
        Reload(game_);
        CloseGreetings();
        EXPECT_EQ(Stock::Of(State()), paid);
        EXPECT_FALSE(game_.IsShown(icon));

        ComeBackAfter(
            static_cast<double>(week.duration.FinishTime() - game_.Platform().Clock().UtcMilliseconds()) / 1000 + 1);
        CloseGreetings();
        game_.WaitFor(icon);
        const LiveOpEntity<Model> next = event().Entity();
        ASSERT_FALSE(next.IsEmpty());
        EXPECT_EQ(next.duration.startTime, week.duration.FinishTime());
        EXPECT_NE(next.Model().id, week.Model().id);
        EXPECT_EQ(Stock::Of(State()), paid);
    }

    /// At each size of window, the time left under every icon of the map's columns lies on the screen, clear of the
    /// quest button.
    void ExpectIconTimesInSight() {
        for (const PixelSize size : {PixelSize{450, 800}, PixelSize{450, 1000}, PixelSize{540, 960}}) {
            const std::string name = fmt::format("{}x{}", size.x, size.y);
            game_.Platform().Window().Resize(size);
            game_.Run(0.5F);
            ICarView& overlay = game_.Services().Views().CarView();
            const Rect window = game_.Services().Views().Layers().GetCanvas().WorldRect();
            const Rect quest = game_.At("ProgressEventButton").WorldRect();
            int times = 0;
            for (const Node column : {overlay.LeftIconContainer(), overlay.RightIconContainer()}) {
                for (const Ref<Label>& label : column.GetAllInChildren<Label>()) {
                    const Node node = label->GetNode();
                    if (!node.ActiveInHierarchy() || node.Name().find("Time") == std::string::npos) continue;
                    ++times;
                    const Rect place = node.WorldRect();
                    EXPECT_TRUE(place.Intersection(quest).Empty()) << name << ": " << label->Text();
                    EXPECT_TRUE(window.Contains(place.min) && window.Contains(place.max))
                        << name << ": " << label->Text();
                }
            }
            EXPECT_GE(times, 5) << name << ": the events' icons";
        }
    }

    void Look(std::string_view name) {
        game_.Run(1);
        game_.SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("new_player_{}.png", name));
    }

    Server::BackendOptions ServerOptions() {
        Server::BackendOptions options{Online().serverSecret, serverFolder_.Path()};
        options.clock = [this] { return game_.Platform().Clock().UtcMilliseconds() / 1000; };
        return options;
    }

    TemporaryFolder serverFolder_;
    WatchedGame game_;
    std::optional<Server::Backend> server_;
    std::optional<SteadyPlayer> player_;
};

/// As far as the map's first lesson, on the demo content, with the game's server: all six events run.
class DemoInstallation : public testing::Test, public NewInstallation {
protected:
    DemoInstallation() : NewInstallation({.online = true, .demo = true, .levels = 4}) {}
};

/// On the game's own content, as far as the level from which the island runs; every board event runs then. The event
/// boards' stored solutions also need a player who has the boosters that the garage hands out by then. On the way the
/// player leaves the grand rush alone, whose journey plays it from its first board.
class SeasonedInstallation : public testing::Test, public NewInstallation {
protected:
    SeasonedInstallation() : NewInstallation({.levels = 59, .eventsLeftAlone = {GameType::RewardRushExtended}}) {}
};

TEST_F(DemoInstallation, EveryEventGreetsOnTheMapAndOpensFromItsIcon) {
    // Each visit to the map brings the next event's intro; an event opened from its icon leads back to the map.
    struct Event {
        const char* icon;
        const char* opens;
        const char* rules;  ///< what tells how it is played, the node that shows it, and what closes it
        const char* rulesShown;
        const char* rulesClose;  ///< the back key when empty
    };
    const Event events[] = {
        {"RewardRushIcon/Button", "EventWindow2", "EventWindow2/Information", "RewardRushHowToPlayPopup",
         "RewardRushHowToPlayPopup/Close"},
        {"RewardRushExtendedIcon/Button", "RewardRushExtendedStages", "RewardRushExtendedStage1/YellowBubble",
         "RewardRushExtendedStage1/Bubble/Child", ""},
        {"IconTropicalAdventure/Button", "TropicalAdventureView", "TropicalAdventureTopBar/Info",
         "TropicalAdventureTopBar/InfoBubble/Child", "TropicalAdventureTopBar/InfoBubble/Child"},
        {"ProgressEventButton", "ProgressEventPopup", "", "", ""},
        {"WinStreakBadge/BadgeButton", "WinStreakEventPopup", "", "", ""},
    };
    // The win streak greets the player first: how it is played.
    std::set<std::string> greetings;
    for (const std::string& name : CloseGreetings()) greetings.insert(name);
    Look("map_of_every_event");
    ExpectIconTimesInSight();
    for (const Event& event : events) {
        SCOPED_TRACE(event.icon);
        game_.Tap(event.icon);
        game_.WaitUntil([&] { return game_.IsShown(event.opens) || TopPopup() == event.opens; }, event.opens);
        game_.Run(4);
        game_.Inspect();
        if (*event.rules) {
            game_.Tap(event.rules);
            game_.WaitFor(event.rulesShown);
            game_.Inspect();
            if (*event.rulesClose)
                game_.Tap(event.rulesClose);
            else
                game_.Press(Key::Escape);
            game_.WaitUntilGone(event.rulesShown);
        }
        // The event's own popups go, and the next visit's intro comes.
        for (const std::string& name : CloseGreetings()) greetings.insert(name);
        EXPECT_FALSE(game_.IsShown(event.opens));
    }
    // The popups opened on the map were no new visits; one more brings the last intro. The player has the stars to
    // qualify for the race, and its icon asks for the name that the ranking shows.
    MeetIntro("StarRaceIntroPopup");
    greetings.insert(TopPopup());
    CloseGreetings();
    game_.Tap("IconStarEvent_2.0/Button");
    game_.WaitUntil([&] { return TopPopup() == "TimedEventSetNamePopup"; }, "the name");
    CloseGreetings();
    for (const char* intro : {"RewardRushIntroPopup", "RewardRushExtendedIntroPopup", "TropicalAdventureIntroPopup",
                              "StarRaceIntroPopup", "ProgressEventPopup", "WinStreakHowToPlayPopup"})
        EXPECT_TRUE(greetings.contains(intro)) << intro;
}

TEST_F(SeasonedInstallation, TheGrandRushIsWonByTapsPaysEachStageOnceAndTheClockBringsTheNextWeek) {
    MeetIntro("RewardRushExtendedIntroPopup");
    const LiveOpEntity<RewardRushExtendedModel> week = Extended().Entity();
    ASSERT_FALSE(week.IsEmpty());
    EXPECT_FALSE(game_.Text("RewardRushExtendedIntroPopup/MainWindow/Content/Description").empty());
    Look("grand_rush_intro");
    game_.Tap("RewardRushExtendedIntroPopup/MainWindow/OkButton");
    game_.WaitFor("RewardRushExtendedStages");

    // Three stages of 3, 5 and 7 boards; the last board of each pays the stage's rewards when its popup closes.
    ASSERT_EQ(State().rewardRushExtendedProgress.current, 0);
    int board = 0;
    for (const int stage : {1, 2, 3}) {
        const int boards = 2 * stage + 1;
        for (int level = 1; level <= boards; ++level) {
            SCOPED_TRACE(fmt::format("stage {}, board {}", stage, level));
            WinBoard(week.Model().boards.at(board++),
                     fmt::format("RewardRushExtendedStage{}/Levels/Level{}", stage, level));
            const Stock before = Stock::Of(State());
            game_.Tap("LevelWonPopup/NextButton");
            if (level < boards) {
                game_.WaitFor("RewardRushExtendedStages");
                if (board == 5) Look("grand_rush");
                EXPECT_EQ(Stock::Of(State()), before);
                continue;
            }
            const std::string popup = fmt::format("EventYourRewardExtended_{}v3", stage);
            game_.WaitFor(popup + "/MainWindow/OkButton");
            if (stage == 3) Look("grand_rush_prize");
            game_.Tap(popup + "/MainWindow/OkButton");
            game_.WaitUntilGone(popup);
            EXPECT_EQ(Stock::Of(State()), before.With(week.Model().StageRewards(stage - 1)));
        }
    }
    game_.WaitUntil([&] { return game_.IsOnMap() && !game_.IsShown("RewardRushExtendedStages"); }, "the map");
    EXPECT_EQ(State().rewardRushExtendedProgress.state, RewardRushExtendedState::Completed);
    const Stock paid = Stock::Of(State());
    ExpectTheNextWeekAfter(week, [this]() -> auto& { return Extended(); }, "RewardRushExtendedIcon");
    game_.Tap("RewardRushExtendedIcon/Button");
    game_.WaitFor("RewardRushExtendedStages");
    game_.WaitUntil([&] { return game_.CanTap(game_.At("RewardRushExtendedStage1/Levels/Level1")); }, "board 1");
    EXPECT_EQ(State().rewardRushExtendedProgress.current, 0);
    EXPECT_EQ(Stock::Of(State()), paid);
}

TEST_F(SeasonedInstallation, TheIslandIsWonByTapsPaysEachChestOnceAndTheClockBringsTheNextWeek) {
    MeetIntro("TropicalAdventureIntroPopup");
    const LiveOpEntity<TropicalAdventureModel> week = Island().Entity();
    ASSERT_FALSE(week.IsEmpty());
    Look("island_intro");
    game_.Tap("TropicalAdventureIntroPopup/MainWindow/Button");
    game_.WaitFor("TropicalAdventureView");
    // The top bar tells how the island is played.
    game_.Tap("TropicalAdventureTopBar/Info");
    game_.WaitFor("TropicalAdventureTopBar/InfoBubble/Child");
    EXPECT_FALSE(game_.Text("TropicalAdventureTopBar/InfoBubble/Child").empty());
    game_.Tap("TropicalAdventureTopBar/InfoBubble/Child");
    game_.WaitUntilGone("TropicalAdventureTopBar/InfoBubble/Child");

    // Nine boards; the chests stand after the third and the sixth, the main prize after the ninth.
    for (int board = 1; board <= 9; ++board) {
        SCOPED_TRACE(board);
        WinBoard(week.Model().boards.at(board - 1), fmt::format("TropicalAdventureView/Nodes/Node{}", board),
                 "PreLevelPopup/FuelButtonPlay");
        const Stock before = Stock::Of(State());
        const std::vector<Reward> chest = Island().StageRewards(week.Model().id, board);
        game_.Tap("LevelWonPopup/NextButton");
        if (chest.empty()) {
            game_.WaitFor("TropicalAdventureView");
            EXPECT_EQ(Stock::Of(State()), before);
            continue;
        }
        game_.WaitFor("EventYourReward/MainWindow/OkButton");
        if (board == 6) Look("island_chest");
        game_.Tap("EventYourReward/MainWindow/OkButton");
        game_.WaitUntilGone("EventYourReward");
        EXPECT_EQ(Stock::Of(State()), before.With(chest));
    }
    game_.WaitUntil([&] { return game_.IsOnMap() && !game_.IsShown("TropicalAdventureView"); }, "the map");
    EXPECT_EQ(State().miniEpisodeProgress.state, TropicalAdventureState::Completed);
    const Stock paid = Stock::Of(State());
    ExpectTheNextWeekAfter(week, [this]() -> auto& { return Island(); }, "IconTropicalAdventure");

    game_.Tap("IconTropicalAdventure/Button");
    game_.WaitFor("TropicalAdventureView");
    game_.Tap("TropicalAdventureView/Nodes/Node1");
    game_.WaitFor("PreLevelPopup");
    EXPECT_EQ(State().miniEpisodeProgress.current, 0);
    EXPECT_EQ(Stock::Of(State()), paid);
}

}  // namespace
}  // namespace Vantor
