#include <chrono>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/editor/editor_controller.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "app/liveops/contracts/i_star_race.h"
#include "app/liveops/model/grand_prix_event_config.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/shop/contracts/i_spin_service.h"
#include "app/shop/contracts/i_store_service.h"
#include "app/shop/model/product_pack.h"
#include "app/social/contracts/i_request_service.h"
#include "app/social/contracts/i_social_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_items.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/text/numbers.h"
#include "engine/ui/label.h"
#include "gameplay/tutorial/hardcoded_tutorials.h"
#include "server/routes.h"
#include "tests/journeys/social/one_server.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/whole_game/steady_player.h"

namespace Vantor {
namespace {

using testing::Contains;

/// What the player holds that purchases, prizes and friends change.
struct Stock {
    int coins = 0;
    int lives = 0;
    std::map<BoostType, int> boosters;

    static Stock Of(ICarServices& services) {
        Stock stock{services.GameStateService().GameState().stats.coins, services.LifeService().Lifes(), {}};
        for (const auto& [type, boost] : services.GameStateService().GameState().boosts.boosts) {
            stock.boosters[type] = boost.quantity;
        }
        return stock;
    }
    bool operator==(const Stock&) const = default;
};

// The shop's first coin pack stands below the offers: the list scrolls down until its button can be tapped.
constexpr char kFirstPack[] = "Shop/Slots/Content/CoinSlot/BuyButton";

void BuyAPack(WatchedGame& game) {
    ICarServices& services = game.Services();
    const int packCoins = services.StoreService().GetAvailableCoinPacks().front()->quantity;
    const Stock before = Stock::Of(services);
    game.Tap("BottomBar/ShopButton");
    for (int i = 0; i < 20 && !game.CanTap(game.At(kFirstPack)); ++i) {
        game.Wheel("Shop/Slots", -2);
        game.Run(0.3F);
    }
    game.Tap(kFirstPack);
    game.Tap("StoreSheet/MainWindow/YesButton");
    game.Tap("ConfirmScreen/MainWindow/OkButton");
    game.WaitUntilGone("ConfirmScreen");
    Stock expected = before;
    expected.coins += packCoins;
    EXPECT_EQ(Stock::Of(services), expected);
    EXPECT_EQ(game.Text("TopBar/CoinsText"), Engine::FormatNumber(expected.coins, "en"));
    game.Tap("BottomBar/MapButton");
    game.WaitUntil([&] { return game.IsOnMap(); }, "the map");
}

/// From its icon: the wheel turns for a video that the player watches to its end, and the prize is counted.
void SpinForAVideo(WatchedGame& game) {
    ICarServices& services = game.Services();
    const Stock before = Stock::Of(services);
    const std::int64_t adsSeen = services.GameStateService().GameState().stats.completedAdsCount;
    game.Tap("RightIconContainer/IconDailySpin_2.0(Clone)/Button");
    game.Tap("DailySpin2/MainWindow/VideoButton");
    game.WaitFor("AdScreen/MainWindow/Skip");
    game.Run(5.5F);
    game.Tap("AdScreen/MainWindow/Close");
    game.WaitUntilGone("AdScreen");
    game.WaitUntilGone("DailySpin2", 600);
    game.WaitFor("YourReward/MainWindow/OkButton");
    game.Run(0.5F);
    ASSERT_NE(services.SpinService().Reward(), nullptr);
    const SpinReward prize = *services.SpinService().Reward();
    game.Tap("YourReward/MainWindow/OkButton");
    game.WaitUntilGone("YourReward");
    EXPECT_EQ(services.GameStateService().GameState().stats.completedAdsCount, adsSeen + 1);

    const Stock after = Stock::Of(services);
    std::vector<int> gains;
    if (after.coins != before.coins) gains.push_back(after.coins - before.coins);
    if (after.lives != before.lives) gains.push_back(after.lives - before.lives);
    for (const auto& [type, count] : after.boosters) {
        if (count != before.boosters.at(type)) gains.push_back(count - before.boosters.at(type));
    }
    EXPECT_EQ(gains, std::vector<int>{prize.quantity}) << prize.ToString();
}

/// From the message center's connect button: the network's page, a name and a password typed there.
void SignInFromTheMessageCenter(RunningGame& game, const std::string& name) {
    game.Tap("TopBar/MessageCenterButton");
    game.Tap("MessageCenterScreen/MainWindow/Content/Empty/FacebookConnect");
    CreateAccount(game, name);
    game.WaitUntil([&] { return game.Services().SocialService().IsLoggedIn(); }, "the sign-in", 20'000);
    // The first sign-in on a device is rewarded.
    game.WaitUntil([&] { return !game.IsShown("FacebookConnectThrobber"); }, "the synchronisation", 20'000);
    game.Run(1);
    if (game.IsShown("EventYourReward")) game.Tap("EventYourReward/MainWindow/OkButton");
    game.WaitUntilGone("EventYourReward");
    if (game.IsShown("MessageCenterScreen")) game.Tap("MessageCenterScreen/MainWindow/Close");
    game.WaitUntilGone("MessageCenterScreen");
}

constexpr char kRows[] = "MessageCenterScreen/MainWindow/Content/Slots/Content";

/// In the message center, the accept button of the row that says those words.
void AcceptRow(RunningGame& game, std::string_view words) {
    game.Tap("TopBar/MessageCenterButton");
    game.WaitFor("MessageCenterScreen/MainWindow/AcceptAllButton");
    const auto row = [&] {
        const Node rows = game.Find(kRows);
        for (int i = 0; rows && i < rows.ChildCount(); ++i) {
            const Node description = rows.Child(i).Find("Description");
            if (rows.Child(i).ActiveSelf() && description &&
                description.GetInChildren<Label>()->Text().find(words) != std::string::npos) {
                return rows.Child(i).Find("ButtonAccept");
            }
        }
        return Node();
    };
    game.WaitUntil([&] { return static_cast<bool>(row()); }, std::string(words));
    game.Tap(row());
    game.WaitUntil([&] { return !row(); }, "the row to go");
    game.Tap("MessageCenterScreen/MainWindow/Close");
    game.WaitUntilGone("MessageCenterScreen");
}

/// The game goes to the background for longer than friends are kept, and comes back, which synchronises.
void ComeBackLater(RunningGame& game, double seconds = 301) {
    game.SetFocus(false);
    game.SkipTime(seconds);
    game.SetFocus(true);
    Reload(game);
}

/// Starts the map's last level again from its start popup; a level won before does not count for the streak, which
/// says so first.
void StartTheLastLevelAgain(WatchedGame& game, SteadyPlayer& player) {
    player.SettleOnTheMap();
    game.TapAt(game.PointOfLevel(kLastLevel));
    // Shown once a streak has been kept.
    game.WaitUntil([&] { return game.IsShown("WinStreakPausePopup") || game.IsShown("PreLevelPopup"); },
                   "the level's start");
    if (game.IsShown("WinStreakPausePopup")) game.Tap("WinStreakPausePopup/OkButton");
    game.WaitFor("PreLevelPopup");
    game.Run(0.5F);
    game.Tap(game.IsShown("PreLevelPopup/ButtonPlay") ? "PreLevelPopup/ButtonPlay"
                                                      : "PreLevelPopup/ButtonPlayNoFreeMoves");
    game.WaitUntil([&] { return !game.OpenArrows().empty(); }, "the board");
}

/// Leaves the level by the back key, which costs a life.
void GiveUpTheLevel(WatchedGame& game, SteadyPlayer& player) {
    game.Press(Key::Escape);
    game.Tap("QuitLevelPopup/LeaveButton");
    player.SettleOnTheMap();
}

/// A friend on the same server, who has signed in on a game of their own, sends the life that the player asks for.
/// The player signed in where the game offered it.
void AcceptAFriendsLife(const OneServer& one, WatchedGame& ann, SteadyPlayer& player) {
    PlayingGame bob(20, {}, HeadlessOptions().size, one.launch, 2);
    CloseStarRaceIntro(bob);
    SignInFromTheMessageCenter(bob, "Bob");
    player.SettleOnTheMap();
    one.Befriend("Ann", "Bob");
    ComeBackLater(ann);
    ComeBackLater(bob);
    player.SettleOnTheMap();

    // Lives won without limit have run out by the time the player comes back; then a level given up costs a life,
    // and the heart asks the friend for one.
    // A long absence may restart the game, which builds its services anew.
    const auto unlimited = [&ann] { return ann.Services().Items().GetCount(ItemType::BuffLivesNoLimit); };
    for (int i = 0; i < 20 && unlimited() > 0; ++i) ComeBackLater(ann, 1800);
    ASSERT_EQ(unlimited(), 0);
    ICarServices& services = ann.Services();
    StartTheLastLevelAgain(ann, player);
    GiveUpTheLevel(ann, player);
    const int lives = services.LifeService().Lifes();
    ASSERT_EQ(lives, services.LifeService().MaxLifes() - 1);
    ann.Tap("TopBar/Heart/AddButton");
    ann.Tap("AskLifesPopup/SendButton");
    ann.Tap("RequestAskScreen/MainWindow/SendButton");
    ann.WaitUntilGone("RequestAskScreen");
    if (ann.IsShown("AskLifesPopup")) ann.Tap("AskLifesPopup/Close");

    ComeBackLater(bob);
    AcceptRow(bob, "Ann needs a life!");
    ComeBackLater(ann);
    const Stock before = Stock::Of(services);
    AcceptRow(ann, "Bob sent you a life!");
    Stock expected = before;
    ++expected.lives;
    EXPECT_EQ(Stock::Of(services), expected);
}

/// The operator queues a gift for the player while the game is in the background; coming back after long enough for
/// a restart, the player confirms its popup on the map, and the server hears that it was granted.
void ReceiveACompensation(const OneServer& one, WatchedGame& game, SteadyPlayer& player) {
    constexpr int kCoins = 500;
    constexpr int kClowns = 2;
    player.SettleOnTheMap();
    const std::string id = game.Services().Framework().AnalyticsVDA().UserId();
    one.Operate([&](Server::Sql& db) {
        Server::QueueMessage(db, id, "Reward", "$Rewards",
                             fmt::format(R"({{"name": "Sorry", "coins": {}, "booster_clown": {}}})", kCoins, kClowns));
    });
    const Stock before = Stock::Of(game.Services());
    ComeBackLater(game, 1800);
    game.WaitFor("MassCompensationPopup/MainWindow/Confirm");
    EXPECT_EQ(Stock::Of(game.Services()), before) << "granted as it is confirmed";
    game.Tap("MassCompensationPopup/MainWindow/Confirm");
    game.WaitUntilGone("MassCompensationPopup");
    Stock expected = before;
    expected.coins += kCoins;
    expected.boosters[BoostType::CLOWN] += kClowns;
    EXPECT_EQ(Stock::Of(game.Services()), expected);
    game.WaitUntil([&] { return game.Services().GameStateService().GameState().grantedCompensations.empty(); },
                   "the acknowledgement");
    std::int64_t left = -1;
    one.Operate([&](Server::Sql& db) { left = db.Query("SELECT COUNT(*) FROM messages", {})[0].Integer(0); });
    EXPECT_EQ(left, 0);
    player.SettleOnTheMap();
}

/// The level editor beside the game, on the same server, opened on one board as a designer opens it.
class EditorOnTheServer : public TestDriver {
public:
    EditorOnTheServer(const OneServer& one, int boardId) {
        Platform().Http().UseNetwork();
        LaunchSettings launch = one.launch;
        launch.query = fmt::format("?editor=true&boardId={}", boardId);
        launch.designerKey = OneServer::kDesignerKey;
        editor_.emplace(GetRuntime(), launch);
    }

private:
    std::optional<Editor::EditorController> editor_;
};

/// In the editor, by taps: the board's moves typed into its goals window, and the board saved to the storage.
void SaveMovesInTheEditor(const OneServer& one, int boardId, int moves) {
    EditorOnTheServer editor(one, boardId);
    editor.Tap("EditorPanel/ObjectivesButton");
    editor.Tap("ObjectivePopup/Panel/InputField");
    editor.Press(Key::End);
    editor.Press(Key::Backspace, true);
    editor.Type(std::to_string(moves));
    editor.Tap("ObjectivePopup/Panel/SaveButton");
    editor.WaitUntilGone("ObjectivePopup");
    editor.Tap("EditorPanel/Panel/Save");
    editor.Tap("ConfirmPopup/Warning/ButtonYes");
    editor.WaitFor("SavePopup/Panel/ButtonOk");
    EXPECT_EQ(editor.Text("SavePopup/Panel/StatusText"), "Board saved");
    editor.Tap("SavePopup/Panel/ButtonOk");
}

/// A board that a designer saved for the map's last level reaches the game at its next start, and the level plays it.
void PlayABoardSavedInTheEditor(const OneServer& one, WatchedGame& game, SteadyPlayer& player) {
    const auto stored = game.Services().BoardService().GetBoard(kLastLevel);
    ASSERT_NE(stored->boardData, nullptr) << "loaded when the level was won";
    const int moves = stored->boardData->moves + 7;
    SaveMovesInTheEditor(one, stored->id, moves);
    ComeBackLater(game, 1800);
    StartTheLastLevelAgain(game, player);
    ASSERT_NE(game.Level(), nullptr);
    EXPECT_EQ(game.Level()->Settings().moves, moves);
    EXPECT_EQ(game.Text("MovesLeftText"), std::to_string(moves));
    GiveUpTheLevel(game, player);
}

double HoursSince(WatchedGame& game, std::int64_t start) {
    return static_cast<double>(game.Platform().Clock().UtcMilliseconds() - start) / 3.6e6;
}

TEST(LongJourney, ANewPlayerTapsFromTheConsentDialogToTheEndOfTheMapAndThroughEverythingAroundIt) {
    const auto startedAt = std::chrono::steady_clock::now();
    const OneServer one;
    WatchedGame game({}, one.launch);
    game.Platform().Http().UseNetwork();
    const std::int64_t gameStartedAt = game.Platform().Clock().UtcMilliseconds();
    SteadyPlayer player(game, {.name = "Ann"});
    game.WaitFor(kConsentButton);
    ICarServices& services = game.Services();

    const HardcodedTutorials scripts;
    std::vector<int> lessons;
    bool progressEventCompleted = false;
    for (int level = 1; level <= kLastLevel; ++level) {
        SCOPED_TRACE(level);
        player.PlayThrough(level);
        const GameState& state = services.GameStateService().GameState();
        EXPECT_EQ(state.playerProgress.scores.at(static_cast<std::size_t>(level - 1)), player.PlannedScore(level));
        const auto board = services.BoardService().GetBoard(level);
        if (scripts.Find(board->id) != nullptr || board->IsTutorialBoard()) lessons.push_back(level);
        progressEventCompleted =
            progressEventCompleted ||
            services.LiveOps().ProgressEvent().ProgressManager().Progress().state == ProgressEventState::Completed;
    }
    const double hoursToTheEnd = HoursSince(game, gameStartedAt);

    EXPECT_EQ(player.Lessons(), lessons);
    EXPECT_TRUE(services.LifeService().IsFull());
    for (const BoostType type : kBoosters) {
        EXPECT_TRUE(services.BoostService().IsUnlocked(type)) << EnumName(type);
        EXPECT_GT(services.GameStateService().GameState().boosts.GetBoostCount(type), 0) << EnumName(type);
    }

    // Every event that the calendar brings to a player of these levels was opened and played: the board events from
    // their screens, the progress event's steps and the win streak from the map's levels, and the star race, whose
    // stars the levels bring too.
    const std::map<GameType, int>& wins = player.Wins();
    const std::set<std::string>& sights = player.Sights();
    EXPECT_EQ(wins.at(GameType::RegularGame), kLastLevel);
    for (const GameType event : {GameType::RewardRush, GameType::RewardRushExtended, GameType::TropicalAdventure}) {
        EXPECT_GT(wins.contains(event) ? wins.at(event) : 0, 0) << EnumName(event);
    }
    for (const char* screen :
         {"RewardRushIntroPopup", "EventWindow2", "RewardRushExtendedIntroPopup", "RewardRushExtendedStages",
          "TropicalAdventureIntroPopup", "TropicalAdventureView", "ProgressEventPopup", "WinStreakEventPopup",
          "WinStreakRewardPopup", "StarRaceRankingPopup", "FacebookLoginPopup", "SignInPage"}) {
        EXPECT_THAT(sights, Contains(screen));
    }
    EXPECT_TRUE(progressEventCompleted);
    // The streak grows over the levels that it counts, and its tiers' rewards land on the boards; where they change
    // the cars so that the stored taps no longer win, the player finds taps of its own.
    EXPECT_GT(player.LongestStreak(), 1);
    for (const WinStreakTier& tier : services.LiveOps().WinStreakEvent().Tiers()) {
        if (tier.tierNumber > player.LongestStreak()) continue;
        for (const Reward& reward : tier.rewards) {
            EXPECT_THAT(player.StreakRewards(), Contains(testing::Key(reward.Type())));
        }
    }
    fmt::print("Levels won with the player's own taps: {}\n", fmt::join(player.LevelsWonByOwnMoves(), " "));
    // The offer to sign in came on the map, and the first sign-in was rewarded.
    EXPECT_TRUE(services.SocialService().IsLoggedIn());
    EXPECT_TRUE(services.GameStateService().GameState().facebookRewardCollected);
    EXPECT_GT(services.LiveOps().StarRace().GainedStars(), 0);
    // The grand prix is shipped switched off: it comes to no one.
    EXPECT_FALSE(services.SettingsService().Content().goldenGrandPrix->enable);

    player.SettleOnTheMap();
    BuyAPack(game);
    player.SettleOnTheMap();
    SpinForAVideo(game);
    player.SettleOnTheMap();
    ReceiveACompensation(one, game, player);
    AcceptAFriendsLife(one, game, player);
    PlayABoardSavedInTheEditor(one, game, player);
    game.Inspect();

    const auto wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt).count();
    RecordProperty("wall_seconds", fmt::format("{:.1f}", wall));
    RecordProperty("game_hours_to_the_last_level", fmt::format("{:.2f}", hoursToTheEnd));
    RecordProperty("game_hours", fmt::format("{:.2f}", HoursSince(game, gameStartedAt)));
    RecordProperty("levels_won_by_own_taps", static_cast<int>(player.LevelsWonByOwnMoves().size()));
    RecordProperty("longest_streak", player.LongestStreak());
    fmt::print("The journey took {:.1f} s; in the game's time, {:.2f} hours to the end of the map and {:.2f} in all\n",
               wall, hoursToTheEnd, HoursSince(game, gameStartedAt));
}

}  // namespace
}  // namespace Vantor
