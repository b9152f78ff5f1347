#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>

#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/enum_caster.h"
#include "app/dev/dev_service.h"
#include "app/foundation/input_service.h"
#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_star_race.h"
#include "app/liveops/contracts/i_star_race_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_popup.h"
#include "app/ui/popups_manager.h"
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
        /// The demo content is chosen once the levels have been played, rather than first.
        bool demoAfterLevels = false;
        /// The player stays, for the journey to play more map levels with.
        bool keepsPlaying = false;
        std::set<std::string> popupsDeclined;
    };

    explicit NewInstallation(Setup setup)
        : game_({}, setup.online ? Online() : LaunchSettings{}),
          player_(
              std::in_place, game_,
              SteadyPlayer::Habits{.eventsLeftAlone = setup.eventsLeftAlone, .popupsDeclined = setup.popupsDeclined}) {
        if (setup.online) game_.Serve(server_.emplace(ServerOptions()));
        AppProcess& process = game_.App().Process();
        DevService& dev = process.Create<DevService>(process);
        game_.App().OnServicesReady().Subscribe(process.Life(), [&dev](ICarServices& services) { dev.Init(services); });
        Load(game_);
        if (setup.demo && !setup.demoAfterLevels) ChooseTheDemoContent();
        for (int level = 1; level <= setup.levels; ++level) player_->PlayThrough(level);
        if (setup.demo && setup.demoAfterLevels) {
            player_->SettleOnTheMap();
            ChooseTheDemoContent();
        }
        if (!setup.keepsPlaying) player_.reset();
        ComeBackAfter(24 * 3600 + 60);
    }

    /// As a tester does, in the console; the game restarts on it.
    void ChooseTheDemoContent() {
        game_.Press(Key::Backquote);
        game_.Type("useDemoContent");
        game_.Press(Key::Enter);
        Load(game_);
        game_.Press(Key::Escape);  // the console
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
        return CloseGreetingsUntil(stopAt.empty() ? std::set<std::string>{} : std::set{std::string(stopAt)});
    }
    /// As above, until one of `stopAt` is on top.
    std::vector<std::string> CloseGreetingsUntil(const std::set<std::string>& stopAt) {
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
            if (stopAt.contains(top)) {
                game_.WaitFor(top);  // it may come in after the map has moved
                return seen;
            }
            game_.Press(Key::Escape);
        }
        return seen;
    }

    /// Visits the map again and again until that intro greets the player; leaves it open. Each visit opens the screen
    /// of another event that is on the map, and goes back: a rush that has been won leaves the map for the week.
    void MeetIntro(std::string_view intro) { MeetOneOf({std::string(intro)}); }
    /// As above, for whichever of those intros comes first, which it gives. A visit opens the screen of an event whose
    /// intro is not awaited where one is on the map.
    std::string MeetOneOf(const std::set<std::string>& intros) {
        struct Screen {
            std::string_view intro;
            std::string_view icon;
            std::string_view screen;
        };
        constexpr Screen kScreens[] = {
            {"RewardRushIntroPopup", "IconEventWindow_2.0/Button", "EventWindow2"},
            {"RewardRushExtendedIntroPopup", "IconRewardRushExtendedWindow_2.0/Button", "RewardRushExtendedStages"},
            {"TropicalAdventureIntroPopup", "IconTropicalAdventure/Button", "TropicalAdventureView"},
        };
        for (int visit = 0; visit < 8; ++visit) {
            const std::vector<std::string> seen = CloseGreetingsUntil(intros);
            if (!seen.empty() && intros.contains(seen.back())) return seen.back();
            const auto shown = [&](const Screen& screen) { return game_.IsShown(screen.icon); };
            auto other = std::ranges::find_if(kScreens, [&](const Screen& screen) {
                return !intros.contains(std::string(screen.intro)) && shown(screen);
            });
            if (other == std::end(kScreens)) other = std::ranges::find_if(kScreens, shown);
            if (other == std::end(kScreens)) throw std::runtime_error("No event's screen leads back to the map");
            game_.Tap(other->icon);
            game_.WaitFor(other->screen);
            game_.Press(Key::Escape);
        }
        throw std::runtime_error(fmt::format("None of {} greeted the player", fmt::join(intros, ", ")));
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

    /// The intro's button opens the island, whose top bar tells how it is played.
    void OpenTheIslandFromItsIntro() {
        game_.Tap("TropicalAdventureIntroPopup/MainWindow/Button");
        game_.WaitFor("TropicalAdventureView");
        game_.Tap("TropicalAdventureTopBar/Info");
        game_.WaitFor("TropicalAdventureTopBar/InfoBubble/Child");
        EXPECT_FALSE(game_.Text("TropicalAdventureTopBar/InfoBubble/Child").empty());
        game_.Tap("TropicalAdventureTopBar/InfoBubble/Child");
        game_.WaitUntilGone("TropicalAdventureTopBar/InfoBubble/Child");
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
            ICarView& overlay = game_.Views().CarView();
            const Rect window = game_.Views().Layers().GetCanvas().WorldRect();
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

/// As far as the map's first lesson, on the demo content, with the game's server: every event runs.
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
        {"IconEventWindow_2.0/Button", "EventWindow2", "EventWindow2/Information", "RewardRushHowToPlayPopup",
         "RewardRushHowToPlayPopup/Close"},
        {"IconRewardRushExtendedWindow_2.0/Button", "RewardRushExtendedStages", "RewardRushExtendedStage1/YellowBubble",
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
    ExpectTheNextWeekAfter(week, [this]() -> auto& { return Extended(); }, "IconRewardRushExtendedWindow_2.0");
    game_.Tap("IconRewardRushExtendedWindow_2.0/Button");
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
    OpenTheIslandFromItsIntro();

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

/// Brought by play on the game's own content, with its server, to the level from which the event boards' stored
/// solutions hold (the garage has handed out the police booster by then), leaving the board events, the race's name
/// and the daily wheel alone; then a tester chooses the demo content in the console, where every event runs, and the
/// player goes on.
class DemoPlayer : public testing::Test, public NewInstallation {
protected:
    DemoPlayer()
        : NewInstallation(
              {.online = true,
               .demo = true,
               .levels = 43,
               .eventsLeftAlone = {GameType::RewardRush, GameType::RewardRushExtended, GameType::TropicalAdventure},
               .demoAfterLevels = true,
               .keepsPlaying = true,
               .popupsDeclined = {"TimedEventSetNamePopup", "DailySpin2"}}) {}

    // A long absence restarts the game: these are asked of the services of the moment.
    IRewardRush& Rush() { return Services().LiveOps().RewardRush(); }
    StarRaceProgress& Race() { return State().starRaceProgress; }
    IProgressEvent& Tasks() { return Services().LiveOps().ProgressEvent(); }
    const WinStreakEventProgress& Streak() { return State().winStreakEventProgress; }
    std::int64_t Now() { return game_.Platform().Clock().UtcMilliseconds(); }
    double SecondsUntil(std::int64_t time) { return static_cast<double>(time - Now()) / 1000; }

    /// Until `ready`, skipping the ads that a player of this level is shown now and then after a win.
    void WaitPastAds(const std::function<bool()>& ready, std::string_view what) {
        for (int frame = 0; frame < 2000; ++frame) {
            if (TopPopup() == "AdScreen") {
                const Node skip = game_.Find("AdScreen/MainWindow/Skip");
                if (skip && game_.CanTap(skip)) game_.Tap("AdScreen/MainWindow/Skip");
            } else if (ready()) {
                return;
            }
            game_.Step();
        }
        throw std::runtime_error(fmt::format("Waited in vain for {}\n{}", what, game_.Describe()));
    }
    /// Until the screen has told its story and its button takes taps.
    void WaitForTheButton(const std::string& button) {
        WaitPastAds([&] { return game_.IsShown(button) && game_.CanTap(game_.At(button)); }, button);
    }

    /// The board's won popup leads on; the last board of a stage pays, once, with the popup that shows the rewards.
    void GoOnFromTheWin(std::string_view screen, const std::string& rewardPopup, const std::vector<Reward>& rewards) {
        const Stock before = Stock::Of(State());
        game_.Tap("LevelWonPopup/NextButton");
        if (rewardPopup.empty()) {
            WaitPastAds([&] { return game_.IsShown(screen); }, screen);
            EXPECT_EQ(Stock::Of(State()), before);
            return;
        }
        WaitForTheButton(rewardPopup + "/MainWindow/OkButton");
        game_.Inspect();
        game_.Tap(rewardPopup + "/MainWindow/OkButton");
        game_.WaitUntilGone(rewardPopup);
        EXPECT_EQ(Stock::Of(State()), before.With(rewards));
    }

    /// The clock runs out under the event's open screen: the end popup says so, and leads to the map. Nothing is paid.
    void SeeTheEndOn(std::string_view screen, std::int64_t finish, std::string_view look) {
        const Stock before = Stock::Of(State());
        // The player leaves the game on the screen, and looks again shortly before the end.
        ComeBackAfter(SecondsUntil(finish) - 20);
        EXPECT_TRUE(game_.IsShown(screen));
        WaitForTheButton("LiveOpsEndPopup/MainWindow/ContinueButton");
        EXPECT_EQ(game_.Text("LiveOpsEndPopup/Title"), "Event over");
        EXPECT_EQ(game_.Text("LiveOpsEndPopup/Description"),
                  "This event has ended. Keep an eye on the map for the next one!");
        game_.Inspect();
        Look(look);
        game_.Tap("LiveOpsEndPopup/MainWindow/ContinueButton");
        game_.WaitUntil([&] { return game_.IsOnMap() && !game_.IsShown(screen); }, "the map");
        EXPECT_EQ(Stock::Of(State()), before);
    }

    /// What closes each popup that the map shows on the way back from a level.
    static constexpr std::pair<std::string_view, std::string_view> kAnswers[] = {
        {"EventYourReward", "EventYourReward/MainWindow/OkButton"},
        {"ProgressEventPopup", "ProgressEventPopup/Close"},
        {"WinStreakEventPopup", "WinStreakEventPopup/Close"},
        {"WinStreakHowToPlayPopup", "WinStreakHowToPlayPopup/Close"},
        {"StarRaceIntroPopup", "StarRaceIntroPopup/Close"},
        {"AdScreen", "AdScreen/MainWindow/Skip"},
        {"MapUnlockReward", "MapUnlockReward/Continue"},
    };

    /// Answers the events' popups on the map by their buttons until it has been calm for six seconds (stars that fly
    /// to the race's icon bring their popups a second after landing), or `last` is on top.
    /// Gives the names of all popups in the order they came, each once in a row.
    std::vector<std::string> AnswerPopups(std::string_view last = {}) {
        std::vector<std::string> seen;
        for (int frame = 0, calm = 0; frame < 4 * 120 && calm < 4 * 6; ++frame) {
            game_.Step();
            const std::string top = TopPopup();
            calm = top.empty() && game_.IsOnMap() && Services().InputService().IsActive() ? calm + 1 : 0;
            if (top.empty()) continue;
            if (seen.empty() || seen.back() != top) {
                game_.Inspect();
                seen.push_back(top);
            }
            if (top == last) return seen;
            // Those of other features (an offer, the daily wheel) are closed by their cross, or else the back key.
            const auto answer = std::ranges::find(kAnswers, top, [](const auto& pair) { return pair.first; });
            if (answer == std::end(kAnswers)) {
                const std::string close = top + "/MainWindow/Close";
                if (game_.IsShown(close) && game_.CanTap(game_.At(close))) {
                    game_.Tap(close);
                } else if (frame % 8 == 7) {
                    game_.Press(Key::Escape);
                }
                continue;
            }
            const Node button = game_.Find(answer->second);
            if (button && game_.CanTap(button)) game_.Tap(answer->second);
        }
        return seen;
    }

    /// The next map level, won by taps, and left for the map from its won popup.
    std::vector<std::string> WinTheNextLevel(std::string_view last = {}) {
        player_->WinLevel(game_.NextLevel());
        game_.Tap("LevelWonPopup/Close");
        return AnswerPopups(last);
    }

    /// From its intro: its rules and its five boards, the last of which pays the prize; gives the end of its week.
    std::int64_t PlayTheRush() {
        const LiveOpEntity<RewardRushModel> rush = Rush().Entity();
        if (rush.IsEmpty()) throw std::runtime_error("The intro of no rush");
        EXPECT_EQ(game_.Text("RewardRushIntroPopup/Title"), "Reward Rush");
        EXPECT_FALSE(game_.Text("RewardRushIntroPopup/Description").empty());
        game_.Inspect();
        game_.Tap("RewardRushIntroPopup/MainWindow/OkButton");
        game_.WaitFor("EventWindow2");
        WaitForTheButton("EventWindow2/Information");
        game_.Tap("EventWindow2/Information");
        game_.WaitFor("RewardRushHowToPlayPopup/Close");
        game_.Inspect();
        game_.Tap("RewardRushHowToPlayPopup/Close");
        game_.WaitUntilGone("RewardRushHowToPlayPopup");
        for (int board = 1; board <= 5; ++board) {
            SCOPED_TRACE(fmt::format("rush board {}", board));
            const std::string button = fmt::format("EventWindow2/Board{}/Button", board);
            WaitForTheButton(button);
            WinBoard(rush.Model().boards.at(board - 1), button);
            GoOnFromTheWin("EventWindow2", board == 5 ? "EventYourReward" : "", rush.Model().PackRewards());
        }
        game_.WaitUntil([&] { return game_.IsOnMap() && !game_.IsShown("EventWindow2"); }, "the map");
        EXPECT_EQ(State().happeningProgress.state, RewardRushState::Completed);
        CloseGreetings();
        EXPECT_FALSE(game_.IsShown("IconEventWindow_2.0")) << "the won rush leaves the map";
        return rush.duration.FinishTime();
    }

    /// From its intro: its rules, then its first two stages, each of which pays as its last board is won, and the end
    /// of its week on its screen.
    void PlayTheGrandRush() {
        const LiveOpEntity<RewardRushExtendedModel> grand = Extended().Entity();
        ASSERT_FALSE(grand.IsEmpty());
        EXPECT_FALSE(game_.Text("RewardRushExtendedIntroPopup/MainWindow/Content/Description").empty());
        game_.Inspect();
        game_.Tap("RewardRushExtendedIntroPopup/MainWindow/OkButton");
        game_.WaitFor("RewardRushExtendedStages");
        WaitForTheButton("RewardRushExtendedStage1/YellowBubble");
        game_.Tap("RewardRushExtendedStage1/YellowBubble");
        game_.WaitFor("RewardRushExtendedStage1/Bubble/Child");
        game_.Inspect();
        game_.Press(Key::Escape);
        game_.WaitUntilGone("RewardRushExtendedStage1/Bubble/Child");
        int board = 0;
        for (const int stage : {1, 2}) {
            const int boards = 2 * stage + 1;
            for (int level = 1; level <= boards; ++level) {
                SCOPED_TRACE(fmt::format("grand rush stage {}, board {}", stage, level));
                const std::string button = fmt::format("RewardRushExtendedStage{}/Levels/Level{}", stage, level);
                WinBoard(grand.Model().boards.at(board++), button);
                GoOnFromTheWin("RewardRushExtendedStages",
                               level == boards ? fmt::format("EventYourRewardExtended_{}v3", stage) : "",
                               grand.Model().StageRewards(stage - 1));
            }
        }
        EXPECT_EQ(State().rewardRushExtendedProgress.current, 8);
        WaitForTheButton("RewardRushExtendedStage3/Levels/Level1");
        SeeTheEndOn("RewardRushExtendedStages", grand.duration.FinishTime(), "grand_rush_end");
        EXPECT_NE(Extended().Entity().Model().id, grand.Model().id) << "the next week's";
    }

    /// From its intro: its rules, then six boards, after the third and the sixth of which a chest pays, and the end of
    /// its week on its screen.
    void PlayTheIsland() {
        const LiveOpEntity<TropicalAdventureModel> island = Island().Entity();
        ASSERT_FALSE(island.IsEmpty());
        EXPECT_EQ(game_.Text("TropicalAdventureIntroPopup/Title"), "Tropical Adventure");
        game_.Inspect();
        OpenTheIslandFromItsIntro();
        for (int node = 1; node <= 6; ++node) {
            SCOPED_TRACE(fmt::format("island board {}", node));
            WinBoard(island.Model().boards.at(node - 1), fmt::format("TropicalAdventureView/Nodes/Node{}", node),
                     "PreLevelPopup/FuelButtonPlay");
            const std::vector<Reward> chest = Island().StageRewards(island.Model().id, node);
            EXPECT_EQ(chest.empty(), node % 3 != 0);
            GoOnFromTheWin("TropicalAdventureView", chest.empty() ? "" : "EventYourReward", chest);
        }
        // After a chest the next board's start popup opens by itself; the player would rather wait for the end.
        game_.WaitFor("PreLevelPopup/Close");
        game_.Tap("PreLevelPopup/Close");
        game_.WaitUntilGone("PreLevelPopup");
        EXPECT_TRUE(game_.IsShown("TropicalAdventureView"));
        SeeTheEndOn("TropicalAdventureView", island.duration.FinishTime(), "island_end");
        EXPECT_EQ(State().miniEpisodeProgress.current, 0) << "the next week's island starts from its first board";
    }
};

TEST_F(DemoPlayer, EachBoardEventIsPlayedByTapsPaysItsRewardsOnceAndEndsWhenTheClockRunsOut) {
    // The events are played as their intros greet the player on the map.
    std::set<std::string> intros = {"RewardRushIntroPopup", "RewardRushExtendedIntroPopup",
                                    "TropicalAdventureIntroPopup"};
    std::int64_t rushEnds = 0;
    while (!intros.empty()) {
        const std::string intro = MeetOneOf(intros);
        SCOPED_TRACE(intro);
        intros.erase(intro);
        game_.Inspect();
        if (intro == "RewardRushIntroPopup") rushEnds = PlayTheRush();
        if (intro == "RewardRushExtendedIntroPopup") PlayTheGrandRush();
        if (intro == "TropicalAdventureIntroPopup") PlayTheIsland();
    }
    // The won rush comes back with the clock, as its next week.
    if (Now() < rushEnds) ComeBackAfter(SecondsUntil(rushEnds) + 1);
    CloseGreetings();
    game_.WaitFor("IconEventWindow_2.0");
    EXPECT_GE(Rush().Entity().duration.startTime, rushEnds);
    EXPECT_EQ(State().happeningProgress.current, 0);
}

TEST_F(DemoPlayer, TheRaceIsQualifiedForNamedRankedAndPaidAfterTheRolloverAsTheTasksAndTheStreakFill) {
    CloseGreetings();
    ASSERT_EQ(Race().state, TimedContestState::Qualified) << "the stars of the game's own levels, without a name";
    // The progress event of the levels played so far is over: the player comes back when the next one runs, with the
    // next win streak, in a week that is also a new season of the race.
    for (int week = 0; week < 4 && Tasks().Entity().IsEmpty(); ++week) {
        ComeBackAfter(7 * 24 * 3600);
        CloseGreetings();
    }
    ASSERT_FALSE(Tasks().Entity().IsEmpty());
    game_.Run(32);  // the season's poll
    CloseGreetings();
    ASSERT_EQ(Race().state, TimedContestState::Qualification);
    EXPECT_EQ(Race().score, 0);
    EXPECT_EQ(game_.Text("IconStarEvent_2.0/TitleText"), "0/10");
    EXPECT_EQ(State().progressEventProgress.step, 0);

    EXPECT_EQ(Streak().currentStreak, 0) << "the streak of the new event starts from nothing";
    EXPECT_EQ(Streak().currentTier, 0);

    // Levels won from the map: their stars fly to the race's icon, and the streak grows to its top tier. The tasks of
    // the progress event are done one after another, each step paid once, with its popup, before the next task shows.
    const int steps = static_cast<int>(Tasks().Entity().Model().config->eventItems.size());
    int stepsPaid = 0;
    const auto winTheNextLevel = [&](std::string_view last) {
        const int step = State().progressEventProgress.step;
        const std::vector<Reward> stepRewards = Tasks().CurrentProgressEventStepRewards();
        const Stock before = Stock::Of(State());
        const std::vector<std::string> seen = WinTheNextLevel(last);
        const bool paid = std::ranges::find(seen, "EventYourReward") != seen.end();
        EXPECT_EQ(paid, State().progressEventProgress.step != step) << "a step is paid as it is done";
        if (!paid) return;
        ++stepsPaid;
        EXPECT_TRUE(std::ranges::find(seen, "ProgressEventPopup") != seen.end()) << "the next task";
        EXPECT_GE(Stock::Of(State()).coins, before.With(stepRewards).coins) << "the step's coins, and the level's";
    };
    for (int wins = 0; wins < 10 && TopPopup() != "StarRaceQualificationRewards"; ++wins) {
        SCOPED_TRACE(fmt::format("win {}", wins + 1));
        winTheNextLevel("StarRaceQualificationRewards");
        EXPECT_EQ(Streak().currentStreak, wins + 1);
        EXPECT_EQ(Streak().currentTier, std::min(wins + 1, 3));
        if (TopPopup() == "StarRaceQualificationRewards") break;
        EXPECT_EQ(game_.Text("IconStarEvent_2.0/TitleText"), fmt::format("{}/10", Race().score));
        EXPECT_EQ(game_.Text("RightIconContainer/WinStreakBadge/TierText"), std::to_string(wins + 1));
    }
    ASSERT_EQ(TopPopup(), "StarRaceQualificationRewards");
    EXPECT_EQ(Streak().currentTier, 3) << "the top tier";
    EXPECT_GE(Race().score, 10);
    EXPECT_EQ(Race().state, TimedContestState::Qualified);

    // Qualified: the prize, which it paid as it showed, then the name, then the ranking with the bots.
    const Stock prized = Stock::Of(State());
    game_.Inspect();
    game_.Tap("StarRaceQualificationRewards/MainWindow/OkButton");
    game_.WaitFor("TimedEventSetNamePopup/InputField");
    EXPECT_EQ(Stock::Of(State()), prized);
    game_.Run(0.6F);
    for (int i = 0; i < 12; ++i) game_.Press(Key::Backspace);  // the proposed name
    game_.Type("Ann");
    game_.Inspect();
    game_.Tap("TimedEventSetNamePopup/OkButton");
    game_.WaitFor("StarRaceRankingPopup/Close");
    ASSERT_TRUE(State().name);
    EXPECT_EQ(*State().name, "Ann");
    EXPECT_EQ(Race().state, TimedContestState::Compete);
    ASSERT_TRUE(Race().contestModels);
    const std::size_t players = Race().contestModels->size();
    EXPECT_GT(players, 1U) << "the bots";
    game_.Run(1);
    EXPECT_EQ(game_.At("StarRaceRankingPopup/RankingTab/List/Content").Children().size(), players);
    EXPECT_EQ(game_.Text("StarRaceRankingPopup/PlayerContainer/Count"),
              fmt::format("{}.", Race().currentPlayerPosition));
    game_.Inspect();
    Look("race_ranking");
    game_.Tap("StarRaceRankingPopup/Close");
    game_.WaitUntilGone("StarRaceRankingPopup");
    AnswerPopups();
    EXPECT_EQ(Stock::Of(State()), prized);

    // More levels do the remaining tasks: the last step ends the event, and its button leaves the map.
    for (int wins = 0; wins < 10 && stepsPaid < steps; ++wins) winTheNextLevel({});
    EXPECT_EQ(stepsPaid, steps);
    EXPECT_TRUE(Tasks().Entity().IsEmpty());
    EXPECT_FALSE(game_.IsShown("ProgressEventButton"));

    // After the rollover, the next level's way back to the map shows the result of the season, and its prize.
    const int score = Race().score;
    ComeBackAfter(SecondsUntil(Services().LiveOps().StarRace().Entity().duration.FinishTime()) + 60);
    CloseGreetings();
    for (int wins = 0; wins < 3 && TopPopup() != "StarRaceResultPopup"; ++wins) winTheNextLevel("StarRaceResultPopup");
    ASSERT_EQ(TopPopup(), "StarRaceResultPopup");
    const LeaguePlayersList* results = Services().StarRaceService().ArchivedPlayerList();
    ASSERT_NE(results, nullptr);
    const LeaguePlayerData& result = *results->currentUser;
    EXPECT_EQ(result.score, score);
    game_.WaitFor("StarRaceResultPopup/OkButton");
    game_.Run(1);
    EXPECT_EQ(game_.Text("StarRaceResultPopup/PlayerContainer/Count"), fmt::format("{}.", result.position));
    EXPECT_EQ(game_.Text("StarRaceResultPopup/PlayerContainer/PlayerName"), "Ann");
    EXPECT_EQ(game_.At("StarRaceResultPopup/List/Content").Children().size(), 3U) << "the podium";
    game_.Inspect();
    Look("race_result");
    const Stock beforePrize = Stock::Of(State());
    // The places among the prizes are paid as the result closes; the others have nothing to collect.
    ASSERT_NE(Services().StarRaceService().StoredSeasonData(), nullptr);
    const auto prizes = Services().StarRaceService().StoredSeasonData()->rewards;
    game_.Tap("StarRaceResultPopup/OkButton");
    if (result.position >= 1 && result.position <= std::ssize(prizes)) {
        game_.WaitFor("StarRaceFinalRewards/MainWindow/OkButton");
        const std::vector<Reward> prize = prizes.at(result.position - 1)->PackRewards();
        EXPECT_EQ(Stock::Of(State()), beforePrize.With(prize));
        game_.Tap("StarRaceFinalRewards/MainWindow/OkButton");
        game_.WaitUntilGone("StarRaceFinalRewards");
        AnswerPopups();
        EXPECT_EQ(Stock::Of(State()), beforePrize.With(prize)) << "paid once";
    } else {
        AnswerPopups();
        EXPECT_EQ(Stock::Of(State()), beforePrize);
    }
    EXPECT_EQ(Race().state, TimedContestState::Qualification);
    EXPECT_EQ(Race().score, 0);
}

}  // namespace
}  // namespace Vantor
