/*
 * Checks the analytics events as text, with their keys, order and types, as they arrive at the
 * sinks. Most tests start a game with consent, call a helper and compare what Take returns. Others
 * add or start the framework late, or leave services out, to see which events are held back and
 * which are lost. Keys have a fixed order in the expected strings, so a change in the order of the
 * calls that build an event can fail a test.
 */
#include "app/analytics/analytics_service.h"
#include "app/analytics/analytics_utilities.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/framework/z_policy_guard.h"
#include "tests/app/analytics/analytics_fixture.h"

namespace Vantor {
namespace {

using AnalyticsEvents = AnalyticsFixture;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// One builder serves all events, and Init throws away what was not sent. Setting "a" again
// replaces the text by a bool but keeps the first place, an empty ST2 leaves no key, and the
// second Send adds no event. The value 2^40 shows that numbers beyond 32 bits survive.
TEST_F(AnalyticsEvents, KeysKeepTheirPlaceAndTypeAndAnUnsentEventLeavesNothing) {
    StartWithConsent();
    IAgregateEventBuilder& event = Helper().EventBuilder();
    event.Init("abandoned", false).ST1("gameplay").Parameter("left", 1);
    event.Init("kept", false).Parameter("a", "text").ST2("").Parameter("b", BoostType::JOKER).Parameter("c", 0.5);
    event.Parameter("a", true).ST1("GamePlay").Value(std::int64_t{1} << 40).Send();
    event.Send();
    EXPECT_THAT(Take(), ElementsAre(R"("kept" a=true b="REWIND" c=0.5 is_level_easing_active=false st1="GamePlay")"
                                    " value=1099511627776"));
}

TEST_F(AnalyticsEvents, TheHelperWritesWhatEachEventAsksFor) {
    StartWithConsent();
    IAnalyticsHelper& helper = Helper();
    ContinuesPack pack;
    // The two costs differ so that the events show which one was used: ContinuesPackBought reports
    // -90 coins, PackBought -120.
    pack.cost = 90;
    pack.extendedCost = 120;
    SpinReward jackpot;
    jackpot.type = "MEDIUM_JACKPOT";
    jackpot.quantity = 2;
    const std::vector coins{Reward::Of(RewardType::COIN, 100), Reward::Of(RewardType::COIN, 50)};
    const auto use = [&](BoostSource source) {
        helper.HandleBoostUsedEvent(BoostUseEventType::Use, source, BoostType::CLOWN, 1, "smog");
    };
    const struct {
        // The cases run in order on one game, so state set by one stays for the next. An empty
        // list of events means that the call must send nothing.
        std::function<void()> send;
        Texts events;
    } cases[] = {
        {[&] { helper.Launch(); }, {R"("installation" st1="launch")", R"("launch" st1="launch" st2="null")"}},
        {[&] { State().playerAnalytics.SetSessionCount(2), helper.Launch(); }, {R"("launch" st1="launch" st2="null")"}},
        {[&] { helper.ContinuesPackBought(ExtendedContinuesPack(pack), 1, "lose", 7); },
         {R"("offer_purchased" is_level_easing_active=false st1="gameplay" st2="no_moves" st3="lose" value=1)"
          " coins_change=-90 lives_change=0 boostrewind_change=0 boostclean_change=0 boostpolice_change=0"
          " boostsprayer_change=0 infinite_lives=0 progress_event_to_lose=7"}},
        {[&] { helper.PackBought(ExtendedContinuesPack(pack)); },
         {R"("offer_0_purchase" is_level_easing_active=false st1="gameplay" st2="no_moves" st3="lose")"
          " coins_change=-120 lives_change=0 boostrewind_change=0 boostclean_change=0 boostpolice_change=0"
          " boostsprayer_change=0 infinite_lives=0 value=120 moves_left=0"}},
        {[&] { helper.MapRewardsClicked(coins); },
         {R"("reward_granted" st1="map" st2="chest_reward" coins_change=150 lives_change=0 boostpolice_change=0)"
          " boostclean_change=0 boostrewind_change=0"}},
        {[&] { use(BoostSource::Garage); },
         {R"("use" is_level_easing_active=false st1="gameplay" st2="NONE" st3="boost" booster_source="Garage")"
          R"( rules="smog" boostrewind_change=0 boostclean_change=-1 boostpolice_change=0 boostsprayer_change=0)"}},
        {[&] { use(BoostSource::WinStreak); }, {}},
        {[&] { helper.AddItems({coins[0], Reward::Of(RewardType::LIVES_NOLIMIT, 1)}, "map", "chest"); },
         {R"("infinite_lives" st1="map" st3="chest" value=0)"}},
        {[&] { helper.Spin().PaidPrizeGranted(&jackpot); },
         {R"("prize_granted" st1="map" st2="daily_spin" video_available=false st3="pay" coins_change=0 lives_change=0)"
          " boostrewind_change=4 boostclean_change=2 boostpolice_change=0 boostsprayer_change=0"}},
        {[&] { helper.Tutorial().TutorialStepCompleted("step", 2); }, {}},
        {[&] { helper.Tutorial().ShowTutorialPopup(GameLocation::Gameplay, "Key"); },
         {R"("displayed" is_level_easing_active=false st1="gameplay" st2="popup" lockit="Key" level=1 level_id=1)"
          " tutorial_step=3"}},
        {[&] { helper.CommunicationPopupHelper().ShopPopupFail(-1); },
         {R"("closed" st2="popup" page_name="simple_communication" popup_name="simple_communication_popup")"
          R"( st3="failed" value=-1)"}},
    };
    // Taking the events after each call ties a surplus event to the case that sent it.
    for (const auto& c : cases) {
        c.send();
        EXPECT_EQ(Take(), c.events);
    }
}

TEST_F(AnalyticsEvents, OnlyEventsThatAskGetTheSignedInPlayer) {
    StartWithConsent();
    facebook.loggedIn = true;
    Helper().GameStartInSession();
    // Reads the sink directly, because the whole event matters here and Take would cut it down to
    // its own part.
    EXPECT_THAT(KeysOf(SinkEvents(services.Framework(), kVdaSink).back()),
                EndsWith("fb_id fb_friends appsflyer_id is_tester st1"));
    // The player is still signed in, so the missing key is due to the kind of event.
    Helper().Refill(1);
    EXPECT_THAT(SinkEvents(services.Framework(), kVdaSink).back(), Not(HasSubstr("fb_id")));
}

// The source is set before the shop opens and shows up only while it is open. With three packs in
// the settings, 5 moves are reported as "buy_moves_03".
TEST_F(AnalyticsEvents, APurchaseNamesItsSourceWhileTheShopIsOpen) {
    StartWithConsent([](Settings& settings) { settings.continuesPack->resize(3); });
    IPurchaseSourceHelper& source = Helper().PurchaseSource();
    const auto buy = [&] {
        Helper().EventBuilder().Init("buy", false);
        // Writes into the event that the shared builder holds, so it has to come between Init and
        // Send.
        source.AddParameterIfShould();
        Helper().EventBuilder().Send();
        return Take().at(0);
    };
    source.SetMoves(5);
    EXPECT_EQ(buy(), R"("buy")");
    source.SetShopActive(true);
    EXPECT_EQ(buy(), R"("buy" purchase_source="buy_moves_03")");

    // NONE is no valid source: it is reported as an error and leaves the purchase without one,
    // even though the shop is open.
    app.driver.AllowErrors();
    source.SetBoost(BoostType::NONE);
    EXPECT_EQ(buy(), R"("buy")");
    EXPECT_THAT(CrashReports(services.Framework()), ElementsAre(HasSubstr("boostType")));

    // Closing the shop forgets the source, so a shop opened again without one counts as opened by
    // its icon.
    source.SetShopActive(false);
    source.SetShopActive(true);
    EXPECT_EQ(buy(), R"("buy" purchase_source="shop_icon_click")");
}

// The rows give a cap of 10 from level 5 and of 20 from level 10. Level 12 has reached both and
// takes 20, level 7 takes 10, and level 3 has reached neither and gets 0.
TEST_F(AnalyticsEvents, TheAdCapIsThatOfTheHighestLevelReached) {
    StartWithConsent([](Settings& settings) {
        settings.ads.emplace();
        for (const int minLevel : {5, 10}) {
            Ads& row = *settings.ads->emplace_back(std::make_shared<Ads>());
            row.active = true;
            row.minLevel = minLevel;
            row.nonPayerCap = 2 * minLevel;
        }
    });
    // The first entry names the pair type, which lets the others be plain braces.
    for (const auto& [level, cap] : {std::pair(12, "\"0/20\""), {7, "\"0/10\""}, {3, "\"0/0\""}}) {
        SetLevel(level);
        IAgregateEventBuilder& event = Helper().EventBuilder().Init("ad", false);
        AnalyticsUtilities::AddAdsPlacementCap(event, AnalyticsPeers(services, services.Process()),
                                               Placement::AddMoves);
        event.Send();
        EXPECT_THAT(Take(), ElementsAre(EndsWith(cap)));
    }
}

// Closing the popup with false is reported as an impression, and to the Firebase sink not even
// that. Closing it later with true still gives the acceptance, so a refusal is not final.
TEST_F(AnalyticsEvents, ARefusalIsNotReportedAsConsent) {
    StartWithConsent();
    ZPolicyGuard& guard = services.Framework().PolicyGuard();
    guard.OnGDPRPopupShowed().Invoke();
    guard.OnGDPRPopupClosed().Invoke(false);
    EXPECT_THAT(Take(),
                ElementsAre(R"("gdpr_displayed" st1="launch" st2="gdpr")", R"("gdpr_impression" st1="launch")"));
    EXPECT_THAT(Take(kFirebaseSink), Not(testing::Contains(testing::StartsWith(R"("gdpr_impression")"))));

    guard.OnGDPRPopupClosed().Invoke(true);
    guard.OnPersonalizedAdsPopupClosed().Invoke(false);
    EXPECT_THAT(Take(), ElementsAre(R"("gdpr_accepted" st1="launch" st2="gdpr")",
                                    R"("close" st1="launch" st2="personalised_ads" st3="ads_unmarked")"));
}

// The framework is added but not started, so the events arise before a sink can take them. The
// measurement of 0.25 seconds comes out as 250 once the sink runs, while the InitViews value also
// waits for the loaded state.
TEST_F(AnalyticsEvents, MeasurementsWaitForTheSinkAndDurationsForTheState) {
    AddFramework(services);
    CreateServices();
    TimeMeasurementManager& measurements = app.process.Measurements();
    measurements.StartMeasurement("Step");
    app.driver.SkipTime(0.25);
    measurements.StopMeasurement("Step");
    Helper().TimeMeasure().InitViews(12);
    app.driver.Step(2);

    AddStartedFramework(app, services);
    app.driver.Step();
    const std::string flags = " first_load_session=true first_load_install=true";
    EXPECT_THAT(Take(), ElementsAre(R"("Step" st1="launch" st2="technical" st3="start")" + flags + " start_time=0",
                                    R"("Step" st1="launch" st2="technical" st3="finish")" + flags +
                                        " duration=250 start_time=0"));
    EXPECT_THAT(Take(kFirebaseSink), ElementsAre());

    services.GameStateService().Load();
    // Loading alone sends nothing; the waiting event goes out during the steps that follow.
    EXPECT_THAT(Take(), ElementsAre());
    app.driver.Step(2);
    EXPECT_THAT(Take(), ElementsAre(R"("1stloading_init_views" st1="launch" value=12)"));

    // The first summary still carries the first-load flags as true and uses them up, so the second
    // one has them false.
    Helper().TimeMeasure().LoadingSummary();
    Helper().TimeMeasure().LoadingSummary();
    EXPECT_THAT(Take(),
                ElementsAre(HasSubstr(flags + R"( load_steps_names="Step/TotalTime" load_steps_durations="250/)"),
                            HasSubstr("first_load_session=false first_load_install=false")));
}

// Launch is called while the framework has not started. The installation event must outlast that
// wait, as a later launch would no longer count as the first.
TEST_F(AnalyticsEvents, ALaunchBeforeTheSinkHasASessionIsStillAnInstallation) {
    AddFramework(services);
    CreateServices();
    services.GameStateService().Load();
    app.driver.Step(2);
    Helper().Launch();
    AddStartedFramework(app, services);
    app.driver.Step(2);
    EXPECT_THAT(Take(), testing::Contains(R"("installation" st1="launch")"));
}

// CreateServices is not called, so most services are absent. Without even a framework, Launch must
// get by and the user id is empty.
TEST_F(AnalyticsEvents, AnAbsentServiceCostsAtMostOneEvent) {
    AnalyticsService withoutFramework(AnalyticsPeers(services, services.Process()));
    withoutFramework.Helper().Launch();
    EXPECT_EQ(withoutFramework.VdaUserId(), "");

    AddStartedFramework(app, services);
    app.driver.AllowErrors();
    AnalyticsService analytics(AnalyticsPeers(services, services.Process()));
    // The map click is lost, but the popup event after it arrives whole, and the entire sequence
    // logs a single error.
    analytics.Helper().MapButtonClicked(1);
    analytics.Helper().BoostPopupEvent("open", BoostType::POLICE);
    EditorAnalyticsService(AnalyticsPeers(services, services.Process())).Helper().Refill(1);
    EXPECT_THAT(Take(), ElementsAre(R"("open" is_level_easing_active=false st1="gameplay" st2="POLICE")"
                                    R"( st3="boost_window")"));
    EXPECT_EQ(app.driver.Errors().size(), 1U);
}

}  // namespace
}  // namespace Vantor
