/*
 * Follows a player's state from its creation through saving, reloading, damage and restarts, and
 * checks the services that change it or pause the app. Tests edit State() directly in memory, call
 * a save, and compare Stored(), which is read back from the preferences, with the list of save
 * results. An entry in saves is true when something was written and false when nothing was written
 * or the write failed. StartPlayer empties that list, so it starts with the test's own saves.
 */
#include "app/foundation/app_state_service.h"
#include "app/foundation/time_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/state/contracts/i_items.h"
#include "app/state/game_state/game_state_service.h"
#include "tests/app/state/state_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using Saving = StateFixture;

// Without content there are no starting values, so Load leaves no state and Save reports false.
// The first tables complete the waiting load; the second must not install a state again.
TEST_F(Saving, ANewPlayerWaitsForTheContentAndStartsFromIt) {
    int installs = 0;
    StateService().OnGameStateSet().Subscribe(services->Life(), [&] { ++installs; });
    StateService().Load();
    StateService().Save();
    EXPECT_FALSE(StateService().HasGameState());
    EXPECT_THAT(saves, ElementsAre(false));

    InstallContent(R"({"Parameters": [{"startCoins": 70, "maxLifes": 5, "maxFuels": 3, "dailySpinDailyCap": 2}]})");
    InstallContent("{}");
    EXPECT_EQ(installs, 1);
    // Read from the preferences without another Save, so the new player was written as soon as it
    // was made.
    const GamerStats stats = Stored().stats;
    EXPECT_EQ(std::tuple(stats.coins, stats.lifes, stats.fuels, stats.dailySpinDailyCapLeft), std::tuple(70, 5, 3, 2));
    EXPECT_THAT(State().playerProgress.scores, ElementsAre(-1));
}

// Two processes run one after the other on the same folder. The first reads 0 days and leaves 1 in
// memory; it is on disk for the second only if quitting saves it.
TEST(SavedState, IsReadByTheNextProcess) {
    const TemporaryFolder data;
    for (const int expected : {0, 1}) {
        TestProcess device({.dataFolder = data.Path()});
        TestServices services(device.process);
        AddStateWithNewPlayer(services);
        // The comparison sees the value before the increment.
        EXPECT_EQ(services.GameStateService().GameState().daysInRow++, expected);
        device.driver.GetRuntime().OnQuitRequested().Invoke();
        EXPECT_TRUE(device.driver.Platform().Window().IsClosed());
    }
}

TEST_F(Saving, WritesOnlyWhatDiffersFromTheDisk) {
    StartPlayer();
    StateService().Save();
    State().adsStats[Placement::Spin].watched = 1;
    StateService().Save();
    EXPECT_THAT(saves, ElementsAre(false, true));

    State().stats.coins = 9;
    // Three requests end in one write, made when the driver steps; until then the preferences
    // still hold 0.
    for (int i = 0; i < 3; ++i) StateService().SaveAndSync();
    EXPECT_EQ(Stored().stats.coins, 0);
    driver.Step(2);
    EXPECT_EQ(Stored().stats.coins, 9);
    // Zero was stored before, but the latest write holds 9, so this is a difference and has to be
    // saved.
    State().stats.coins = 0;
    StateService().Save();
    EXPECT_EQ(Stored().stats.coins, 0);
    EXPECT_THAT(saves, ElementsAre(false, true, true, true));
}

// The hash ignores the last seen time, so an equal hash alone must not stop the save. A third
// save, with nothing changed, writes nothing.
TEST_F(Saving, WhenThePlayerWasLastSeenIsWrittenThoughTheHashLeavesItOut) {
    StartPlayer();
    StateService().Save();
    const int hash = State().GetHashCode();
    // Forty days are 3,456,000,000 milliseconds, more than a 32-bit int holds, hence the LL.
    State().stats.lastSeenTime += 40LL * 24 * 3600 * 1000;
    ASSERT_EQ(State().GetHashCode(), hash);
    StateService().Save();
    EXPECT_EQ(Stored().stats.lastSeenTime, State().stats.lastSeenTime);
    StateService().Save();
    EXPECT_THAT(saves, ElementsAre(false, true, false));
}

// The reload must not bring back the state from before the pending save, so coins are still 1
// after it.
TEST_F(Saving, APendingSaveSurvivesAReloadAndARestart) {
    StartPlayer();
    State().stats.coins = 1;
    StateService().SaveAndSync();
    StateService().Load();
    // Leaves 2 in memory. No save is asked for after this, so finding 2 after the restart shows
    // that the earlier request still stood and took the change along.
    EXPECT_EQ(State().stats.coins++, 1);
    Restart();
    StartPlayer();
    EXPECT_EQ(State().stats.coins, 2);
}

TEST_F(Saving, AFullDiskIsAFailedSaveThatIsTriedAgain) {
    driver.AllowErrors();
    StartPlayer();
    // The stored hash must not move on when the write fails, or the unsaved state would pass for a
    // saved one.
    const int hash = Prefs().GetInt("game_state_hash");
    driver.Platform().SetDiskFull(true);
    State().stats.coins = 5;
    StateService().Save();
    StateService().SaveAndSync();
    driver.Step(2);
    EXPECT_EQ(Prefs().GetInt("game_state_hash"), hash);

    driver.Platform().SetDiskFull(false);
    // Coins are back at the value on disk, and the save still has to write, because the ones
    // before it failed.
    State().stats.coins = 0;
    StateService().Save();
    EXPECT_THAT(saves, ElementsAre(false, false, true));
    EXPECT_EQ(Stored().stats.coins, 0);
}

// The first half has no good copy to fall back on: the text is kept under another key, a new
// player starts, and the value counts as lost. In the second half a good save with 77 coins came
// first, so that is restored.
TEST_F(Saving, ADamagedStateComesBackFromTheLastGoodCopyOrIsKeptAsideForANewPlayer) {
    driver.AllowErrors();
    Prefs().SaveEncryptedString("gs", R"({"stats": {"coins": )");
    // Taken as stored, still encrypted, because the copy set aside must equal it exactly.
    const std::string cutShort = Prefs().GetString("gs");
    StartPlayer();  // nothing good was ever saved
    EXPECT_EQ(Prefs().GetString("gs_corrupt"), cutShort);
    EXPECT_EQ(Stored().Level(), 1);
    EXPECT_TRUE(Prefs().WasLost("gs"));
    EXPECT_EQ(driver.Errors().size(), 1U);

    State().stats.coins = 77;
    StateService().Save();
    Prefs().SaveString("gs", "*not base64*");
    // Restarts the services on the same device, so the error reported above is still in the list
    // and the count stays at 1.
    Restart();
    StartPlayer();
    EXPECT_EQ(Prefs().GetString("gs_corrupt"), "*not base64*");
    EXPECT_EQ(State().stats.coins, 77);
    EXPECT_FALSE(Prefs().WasLost("gs"));
    EXPECT_EQ(driver.Errors().size(), 1U) << "a restored value is only a warning";
}

// A coin service that works on the state in memory, with no events and no save. Consume does not
// check the balance, so a cost above it leaves a negative number.
struct DirectCoins final : ICoinsService {
    explicit DirectCoins(IGameStateService& state) : state(state) {}
    Event<int>& OnCoinsChanged() override { return unused; }
    Event<int>& OnCoinsSpent() override { return unused; }
    int Coins() const override { return state.GameState().stats.coins; }
    bool HasCoins(int cost) const override { return cost <= Coins(); }
    void Consume(int cost) override { Add(-cost); }
    void Add(int amount) override { SetCoinsAndSynchronize(Coins() + amount); }
    void SetCoinsAndSynchronize(int value) override { state.GameState().stats.coins = value; }

    IGameStateService& state;
    Event<int> unused;
};

TEST_F(Saving, CoinsAreMultipliedOnceAndOnlyWhenSwitchedOn) {
    services->Create<ICoinsService, DirectCoins>(StateService());
    StartPlayer(R"({"Parameters": [{"startCoins": 7}]})");
    EXPECT_FALSE(StateService().WasFixed(GameStateFix::CoinsMultiplyFix));
    // The first load turns 7 into 70 and records the fix in the state; the second finds it
    // recorded and must not make 700.
    for (int load = 0; load < 2; ++load) StartPlayer(R"({"Gatekeeper": [{"multiplyGsCoins": true}]})");
    EXPECT_EQ(Stored().stats.coins, 70);
    EXPECT_TRUE(StateService().WasFixed(GameStateFix::CoinsMultiplyFix));
}

// There are eleven payments: 9000, nine of 100, and 300. The latest ten add up to 1200, an average
// of 120, and 9000 is too old to count. Until the gatekeeper allows a fall, the expectation stays
// at 300.
TEST_F(Saving, TheExpectedPurchaseFallsOnlyWhenAllowed) {
    StartPlayer();
    State().paymentHistories.push_back({0, Money(9000)});
    State().paymentHistories.resize(10, {0, Money(100)});
    State().paymentHistories.push_back({0, Money(300)});
    StateService().Save();
    StateService().Load();
    // The cast is unchecked and needs the registered service to be a GameStateService.
    auto& service = static_cast<GameStateService&>(StateService());
    service.UpdateExpectedNextPurchase(Money(50));
    EXPECT_EQ(State().expectedNextPurchase, 300);

    InstallContent(R"({"Gatekeeper": [{"ENPsegmentDegradation": true}]})");
    service.UpdateExpectedNextPurchase(Money(50));
    EXPECT_EQ(State().expectedNextPurchase, 120);
}

// Taking 2 from nothing leaves 0, and an end time already past is stored as 0. The first 500 then
// counts from now and the second from the end reached, which gives now + 1000.
TEST_F(Saving, ItemsStayAboveZeroAndRunFromNow) {
    StartPlayer();
    IItems& items = services->Items();
    constexpr auto kItem = ItemType::BuffLivesNoLimit;
    const std::int64_t now = services->TimeService().Time();
    items.ChangeCount(kItem, -2);
    items.SetTime(kItem, now - 1);
    EXPECT_THAT(State().items.At(kItem), testing::FieldsAre(0, 0));
    items.ChangeTime(kItem, 500);
    items.ChangeTime(kItem, 500);
    EXPECT_EQ(items.GetTime(kItem), now + 1000);
}

using AppState = StateFixture;

// The explicit pause and the lost focus overlap, so the log must show one pause and one resume for
// the two of them. The back key has to be heard while time stands still.
TEST_F(AppState, PausesOnceAndStillHearsTheBackKey) {
    AppStateService& app = services->AppStateService();
    std::string heard;
    app.OnApplicationPause().Subscribe(services->Life(), [&] { heard += "pause "; });
    app.OnApplicationResume().Subscribe(services->Life(), [&] { heard += "resume "; });
    app.OnBackPressed().Subscribe(services->Life(), [&] { heard += "back "; });
    app.Pause();
    driver.SetFocus(false);
    driver.Press(Key::Escape);
    EXPECT_EQ(driver.GetRuntime().Time().Scale(), 0);
    driver.SetFocus(true);
    app.Resume();
    EXPECT_EQ(driver.GetRuntime().Time().Scale(), 1);
    EXPECT_EQ(heard, "pause back resume ");
}

}  // namespace
}  // namespace Vantor
