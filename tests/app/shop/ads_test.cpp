/*
 * Runs the ads service against a simulated network that hands its ads to the fixture: ShowAd keeps
 * the closing callback, and Watch calls it with the ending a test picks. Launch swaps the service
 * in from a callback, notes its answers before Init, then initialises it and steps the device.
 * Statuses pile up in results over a whole test, so each expected list of them starts with the
 * request that Launch makes.
 */
#include <gmock/gmock.h>

#include "app/assets/audio_service.h"
#include "app/foundation/time_service.h"
#include "app/framework/ad_providers.h"
#include "app/framework/z_framework.h"
#include "app/shop/ads_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/creation.h"
#include "app/startup/country_detection_service.h"
#include "tests/app/shop/shop_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Payers get a cap 10 higher and twice the prize, so the coins show which column was used.
// Row(Placement::PriceList, 1, 3, 25) allows 3 videos at 25 coins, or 13 at 50 for a payer. The
// cap window is 3'600'000 ms, one hour.
std::shared_ptr<Ads> Row(Placement placement, int minLevel, int cap, int prize) {
    auto row = std::make_shared<Ads>();
    row->type = placement;
    row->active = true;
    row->minLevel = minLevel;
    row->nonPayerCap = cap;
    row->nonPayerPrize = prize;
    row->payerCap = cap + 10;
    row->payerPrize = prize * 2;
    row->capTime = 3'600'000;
    return row;
}

/// The simulated network's ads, each closed by the test as the player would close it.
class AdsTest : public ShopTest, public IAdPresenter {
protected:
    void Launch(Rows<Ads> rows) {
        device_ = ShopTest::Launch([&](Settings& settings) { settings.ads = rows; }, true,
                                   [this](ICarServices& services) {
                                       services.Create<ICountryDetectionService, CountryDetectionService>(
                                           services.PlayerPrefs(), services.Framework());
                                       services.Create<AudioService>(services.Life(), services.GetScene(),
                                                                     services.GetRuntime(), services.Platform());
                                       ads = &services.Replace<IAdsService, AdsService>(AdsPeersOf(services));
                                       before = {ads->IsActive(Placement::PriceList), ads->Exists(Placement::PriceList),
                                                 ads->GetReward(Placement::PriceList), ads->CapReachedForAll()};
                                       // Asked for before Init, this ad has to fail: the status
                                       // goes to results, and the last callback fails the test if
                                       // an ad does open.
                                       ads->Show(
                                           services.Life(), Placement::PriceList,
                                           [this](const AdResult& r) { results.push_back(r.status); },
                                           [] { FAIL() << "nothing was shown"; });
                                   });
        // The presenter is set before Init and before the device steps, so that later ads arrive
        // at ShowAd.
        Framework().Mediation().Presenter().Set(life_, *this);
        ads->Init();
        ads->OnShown().Subscribe(life_, [this](AdType, Placement, bool seen) { shown.push_back(seen); });
        device_->app.driver.Step(2);
    }

    // Nothing closes the ad here; it stays open until Watch passes an ending to the stored
    // callback.
    void ShowAd(const SimulatedAd&, std::function<void(ZAdResult)> onClosed) override { close_ = std::move(onClosed); }
    void ShowDebuggingSuite(const std::string&) override {}

    /// Asks for a video of the placement, which the player then ends so; the next one loads a second later.
    void Watch(Placement placement, std::optional<ZAdResult> ending = ZAdResult::Completed) {
        ads->Show(device_->services.Life(), placement, [this](const AdResult& r) { results.push_back(r.status); }, {});
        // The exchange empties close_ before calling it. An ending is thus delivered once, and a
        // later Watch that shows no ad finds no stale callback to run.
        if (close_ && ending) std::exchange(close_, {})(*ending);
        device_->app.driver.Run(1.5F);
    }

    ZFramework& Framework() { return device_->services.Framework(); }
    // The jump moves the clock, and the two steps after it let the service take notice.
    void SkipTime(double seconds) {
        device_->app.driver.SkipTime(seconds);
        device_->app.driver.Step(2);
    }

    std::unique_ptr<ShopDevice> device_;
    IAdsService* ads = nullptr;
    // In order: IsActive, Exists, GetReward and CapReachedForAll, as answered before Init.
    std::tuple<bool, bool, int, bool> before;
    std::vector<AdStatus> results;
    std::vector<bool> shown;
    std::function<void(ZAdResult)> close_;
    Lifetime life_;
};

TEST_F(AdsTest, BeforeTheContentAndTheStateNoPlacementExistsAndAnAdFails) {
    Launch({});
    EXPECT_EQ(before, std::make_tuple(false, false, 0, true));
    EXPECT_THAT(results, ElementsAre(AdStatus::Failed));
    // Once the managers exist the interstitials are never capped, and a placement without a row gives nothing.
    EXPECT_FALSE(ads->CapReachedForAll());
    EXPECT_FALSE(ads->Exists(Placement::PriceList));
    EXPECT_EQ(ads->GetReward(Placement::PriceList), 0);
}

TEST_F(AdsTest, TheRowOfTheHighestLevelReachedDecides) {
    Launch({Row(Placement::Refill, 1, 3, 1), Row(Placement::Refill, 10, 3, 2), Row(Placement::Refill, 30, 3, 3)});
    const struct {
        int level;
        int reward;
    } cases[] = {{1, 1}, {15, 2}, {30, 3}, {40, 3}};
    // A level between two rows takes the lower one: 15 has passed the rows for 1 and 10 but not
    // 30, so it pays 2. Level 40 stays on the last row and pays 3.
    for (const auto& c : cases) {
        auto& scores = device_->State().playerProgress.scores;
        // The number of scores stands for the level reached. The event is raised by hand because
        // resizing the list tells nobody.
        scores.resize(static_cast<std::size_t>(c.level), 0);
        device_->services.GameStateService().OnGameStateSet().Invoke();
        EXPECT_EQ(ads->GetReward(Placement::Refill), c.reward) << "level " << c.level;
    }
}

TEST_F(AdsTest, WatchedVideosPayUntilTheCapAndTheWindowReopensAnHourAfterTheFirst) {
    Launch({Row(Placement::PriceList, 1, 3, 25)});
    const int coins = device_->Coins();
    // A skipped video neither pays nor starts the cap window, so there is no time to wait for yet.
    Watch(Placement::PriceList, ZAdResult::Skipped);
    EXPECT_EQ(device_->Coins(), coins);
    EXPECT_LE(ads->TimeToRefill(Placement::PriceList), 0);

    Watch(Placement::PriceList);
    // Ten minutes between the first and second paid video show which of them starts the window.
    // Counted from a later one, the time left would be near 3'600'000 ms instead of just under
    // 3'000'000.
    SkipTime(600);
    Watch(Placement::PriceList);
    Watch(Placement::PriceList);
    EXPECT_EQ(device_->Coins(), coins + 75);
    EXPECT_FALSE(ads->IsActive(Placement::PriceList));
    EXPECT_EQ(device_->State().stats.completedAdsCount, 3);
    Watch(Placement::PriceList);  // capped: refused before anything is shown
    EXPECT_EQ(device_->Coins(), coins + 75);

    const std::int64_t left = ads->TimeToRefill(Placement::PriceList);
    EXPECT_GT(left, 2'990'000);  // the window began with the first paid video, 600 s and a few frames before
    EXPECT_LT(left, 3'000'000);
    // Milliseconds become seconds, and the extra second carries the clock past the end of the
    // window.
    SkipTime(static_cast<double>(left) / 1000 + 1);
    EXPECT_TRUE(ads->IsActive(Placement::PriceList));
    EXPECT_EQ(device_->State().adsStats[Placement::PriceList].watched, 0);

    // A player who has paid is held to the payer's cap and prize at once.
    device_->services.PayerStats().IncreaseMoneySpend(Money::FromDouble(1));
    Watch(Placement::PriceList);
    // The 75 from before plus one payer's prize of 2 x 25.
    EXPECT_EQ(device_->Coins(), coins + 125);
    // The first Failed is the request from Launch, the second is the fourth video, refused by the
    // cap.
    EXPECT_THAT(results, ElementsAre(AdStatus::Failed, AdStatus::Skipped, AdStatus::Completed, AdStatus::Completed,
                                     AdStatus::Completed, AdStatus::Failed, AdStatus::Completed));
}

TEST_F(AdsTest, OnlyAVideoSeenToItsEndOrSkippedCountsAsShown) {
    Launch({Row(Placement::PriceList, 1, 9, 25)});
    const int coins = device_->Coins();
    Watch(Placement::PriceList, ZAdResult::Completed);
    Watch(Placement::PriceList, ZAdResult::Skipped);
    Framework().Mediation().SimulateResult(ZAdResult::Capped);
    // No ending is passed, since the network was told above what to answer.
    Watch(Placement::PriceList, std::nullopt);
    Framework().Mediation().SimulateResult(ZAdResult::Failed);
    Watch(Placement::PriceList, std::nullopt);
    Framework().Mediation().SimulateNotReady(5);
    Watch(Placement::PriceList, std::nullopt);  // no ad is loaded

    // The network's Capped passes as the value 4, which has no name here.
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): that unnamed value is what the caller is given
    EXPECT_THAT(results, ElementsAre(AdStatus::Failed, AdStatus::Completed, AdStatus::Skipped, static_cast<AdStatus>(4),
                                     AdStatus::Failed, AdStatus::Failed));
    // One entry for each of the five Watch calls; the request in Launch came before the
    // subscription. A skipped video counts as shown although it pays nothing, so only the first
    // one adds 25 coins.
    EXPECT_THAT(shown, ElementsAre(true, true, false, false, false));
    EXPECT_EQ(device_->Coins(), coins + 25);
}

TEST_F(AdsTest, ANotReadyPlacementIsFetchedAgainLater) {
    Launch({Row(Placement::Refill, 1, 3, 1)});
    std::vector<Placement> fetched;
    // Subscribed after Launch, so fetches made during the start are not counted.
    ads->OnAdFetched().Subscribe(life_, [&](Placement placement) { fetched.push_back(placement); });
    EXPECT_TRUE(ads->IsReady(Placement::Refill));
    Framework().Mediation().SimulateNotReady(5);
    EXPECT_FALSE(ads->IsReady(Placement::Refill));
    // Half a second more than the 5 given to SimulateNotReady, which leaves time for the new
    // fetch.
    device_->app.driver.Run(5.5F);
    EXPECT_TRUE(ads->IsReady(Placement::Refill));
    EXPECT_EQ(fetched.size(), 10U);  // one for each placement of the ads parameters
}

}  // namespace
}  // namespace Vantor
