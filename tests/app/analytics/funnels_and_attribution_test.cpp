/*
 * Checks the level and login funnels and the milestones sent to the AppsFlyer sink. The tests
 * drive them through the signals and helpers of the game, then look at the counts, the recorded
 * Facebook events or the sink. Several build a second object over the same services, which shows
 * what is kept in the stored state and what lives only in the object.
 */
#include "app/analytics/apps_flyer_service.h"
#include "app/analytics/creation.h"
#include "app/common/model/build_config.h"
#include "tests/app/analytics/analytics_fixture.h"

namespace Vantor {
namespace {

using Funnels = AnalyticsFixture;
using testing::ElementsAre;

TEST_F(Funnels, CountTheStartsOfTheFurthestLevelUntilItIsWon) {
    StartWithConsent();
    ILevelFunnel& funnel = services.FunnelService().LevelFunnel();
    // Level 5 replaces 4 as the furthest and is started three times; the start of level 3 does not
    // count. Winning level 3 then changes nothing.
    for (const int position : {4, 5, 5, 3, 5}) funnel.Start(position);
    services.LevelService().OnLevelConquered().Invoke(3);
    EXPECT_EQ(funnel.FailCount(), 3);
    // A new funnel finds the same count, so it comes from the state and not from the object.
    EXPECT_EQ(LevelFunnel(services.Life(), FunnelPeersOf(services)).FailCount(), 3);

    services.LevelService().OnLevelConquered().Invoke(5);
    EXPECT_THAT(facebook.appEvents, ElementsAre(testing::Pair("fb_mobile_level_achieved", 5)));
    EXPECT_EQ(LevelFunnel(services.Life(), FunnelPeersOf(services)).FailCount(), 0);
}

TEST_F(Funnels, AFirstLoginLastsForItsRun) {
    StartWithConsent();
    services.GameStateService().Save();
    EXPECT_TRUE(State().shownPopups.newBoostNotificationShown);
    EXPECT_TRUE(services.FunnelService().LoginFunnel().IsFirstLogin());
    // The running funnel keeps its answer after the save, while one built later sees that a login
    // has taken place.
    EXPECT_FALSE(LoginFunnel(services.Life(), FunnelPeersOf(services)).IsFirstLogin());
}

class Attribution : public AnalyticsFixture {
protected:
    IAppsFlyerHelper& Milestones() { return services.AppsFlyerService().Helper(); }
    Texts Sent() { return Take(kAppsFlyerSink); }
};

TEST_F(Attribution, WaitsForConsentAndKeepsTheOrder) {
    ZFramework& framework = AddFramework(services);
    CreateServices();
    services.GameStateService().Load();
    facebook.loggedIn = true;
    Milestones().Payment(*Money::Parse("4.5"), "EUR", 1);
    Milestones().BoostUse(BoostType::TOWTRUCK);
    // Level 13 is no milestone and sends nothing. Level 50 sends three events, the last of them
    // for the signed-in Facebook player.
    for (const int level : {13, 50}) services.LevelService().OnLevelConquered().Invoke(level);
    EXPECT_FALSE(framework.Analytics().IsServiceInitialized(kAppsFlyerSink));
    EXPECT_EQ(services.AppsFlyerService().UserId(), "");

    // Consent is set before the signal goes out, so a listener that asks for it finds it granted.
    framework.Analytics().SetGDPRConsent(true);
    services.ZEB().OnGdprAccepted().Invoke();
    EXPECT_THAT(Sent(), ElementsAre(R"("af_purchase" af_currency="EUR" af_revenue="4.50" af_quantity="1")",
                                    R"("af_level_completed_50" af_level="50")", R"("level_50" level="50")",
                                    R"("fb_level_50" fb_level="50")"));
}

TEST_F(Attribution, IsOffInABuildWithoutIt) {
    // Has to precede StartWithConsent, which creates the services.
    app.process.Get<BuildConfig>().afActive = false;
    StartWithConsent();
    Milestones().AppLaunched();
    EXPECT_FALSE(services.Framework().Analytics().IsServiceInitialized(kAppsFlyerSink));
}

TEST_F(Attribution, CountsGamesAndAdsOnlyEarlyOn) {
    StartWithConsent();
    const auto play = [&](int games) {
        for (int i = 0; i < games; ++i) Milestones().GameStart();
    };
    const auto watch = [&](int ads) {
        for (int i = 0; i < ads; ++i) {
            // Counted first, so that the three checks include the ad just watched.
            ++State().stats.completedAdsCount;
            Milestones().FourAdsIn3H();
            Milestones().ElevenAdsIn24H();
            Milestones().OneAdsIn3HSixAdsIn24H();
        }
    };
    // Games 5 and 10 send events and the 11th does not; the fourth of the five ads sends the third
    // event.
    play(11);
    watch(5);
    EXPECT_THAT(Sent(), ElementsAre(R"("install_day_games_started_5")", R"("install_day_games_started_10")",
                                    R"("ads_4_first_3h")"));
    app.driver.SkipTime(24.5 * 3600);
    // After the first day further games send nothing. Five ads are already counted, so these seven
    // run from 6 to 12 and pass 6 and 11.
    play(5);
    watch(7);
    EXPECT_THAT(Sent(), ElementsAre(R"("ads_1_first_3h_ads_6_total_f24h")", R"("ads_11_total_f24h")"));
}

TEST_F(Attribution, StartsWithADamagedDateAndCount) {
    StartWithConsent();
    app.driver.AllowErrors();
    ILocalStorageService& storage = services.LocalStorageService();
    storage.Save(GamesStarted{7}, GamesStarted::kSuffix, /*compress=*/false);
    services.PlayerPrefs().SaveString("install_date", "soon");

    // Built after the bad values are stored, so that it starts from them. Five games then give a
    // count of 5, so the stored 7 was dropped.
    AppsFlyerService attribution(services.Life(), AttributionPeersOf(services));
    attribution.Init();
    for (int i = 0; i < 5; ++i) attribution.Helper().GameStart();
    EXPECT_EQ(storage.Load<GamesStarted>(GamesStarted::kSuffix).value().count, 5);
    EXPECT_THAT(Sent(), ElementsAre());
}

}  // namespace
}  // namespace Vantor
