#include "tests/app/support/absent/absent_services.h"

#include <gtest/gtest.h>

#include "tests/app/support/absent/empty_events.h"
#include "tests/app/support/absent/empty_live_ops.h"
#include "tests/app/support/absent/empty_shop.h"
#include "tests/app/support/absent/empty_social.h"
#include "tests/app/support/test_services.h"

namespace Vantor {
namespace {

// The order of the members matters: services is built from app.process, so app must come first,
// and it is destroyed after services. The constructor body runs once all three exist.
struct AbsentServicesTest : testing::Test {
    AbsentServicesTest() { AddAbsentServices(services); }

    TestProcess app;
    TestServices services{app.process};
    Lifetime lifetime;
};

TEST_F(AbsentServicesTest, EveryRequestFailsOnceAndOnlyToACallerWhoIsStillThere) {
    using Callback = std::function<void()>;
    const Callback yes = [] { ADD_FAILURE() << "It pretended to succeed"; };
    // Accepts a response of whatever type a handler passes, so one lambda serves all the league
    // requests.
    const auto yesWith = [&](const auto&) { yes(); };
    IStarRace& race = services.LiveOps().StarRace();
    ILeaderboardService& league = services.GrandPrixLeaderboardService();
    const struct {
        const char* name;
        std::function<void(LifetimeRef, Callback)> ask;
    } cases[] = {
        {"coins", [&](auto life, auto no) { services.Purchase().Buy(life, ExchangePack{}, yes, no); }},
        {"offer", [&](auto life, auto no) { services.Purchase().Buy(life, PromoOffer{}, yes, no); }},
        {"client", [&](auto life, auto done) { services.FacebookService().Init(life, done); }},
        {"sign-in", [&](auto life, auto no) { services.AppleIdService().Login(life, yes, no, no); }},
        {"name", [&](auto life, auto no) { services.NameService().SetName(life, "Kim", yes, no); }},
        {"event level", [&](auto life, auto no) { services.LiveOps().RewardRush().Play(life, no); }},
        {"rivals", [&](auto life, auto no) { race.GetPlayers(life, yes, no); }},
        {"race", [&](auto life, auto no) { race.Qualifier().ShowSetName(life, yes, no); }},
        {"league", [&](auto life, auto no) { league.GetLeagueData(life, {yesWith, no}); }},
        {"bucket", [&](auto life, auto no) { league.GetPlayersFromPlayerBucket(life, {yesWith, no}); }},
        {"join", [&](auto life, auto no) { league.JoinLeague(life, {yesWith, no}); }},
        {"score", [&](auto life, auto no) { league.PostScoreAdditive(life, 3, {yesWith, no}); }},
    };
    Lifetime ended;
    ended.End();
    // With the live lifetime the count must go from 0 to 1 before ask returns, and with the ended
    // one it must stay at 1. The empty callback must be skipped, since calling an empty
    // std::function throws. Sign-in passes the counter as two callbacks, so a count of 1 also
    // shows that just one of them ran.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int answers = 0;
        c.ask(lifetime, [&] { ++answers; });
        EXPECT_EQ(answers, 1);
        c.ask(ended, [&] { ++answers; });
        c.ask(lifetime, nullptr);
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(AbsentServicesTest, AnAdIsReportedUnseenBeforeItsCallerHearsOfTheFailure) {
    std::string heard;
    services.Ads().OnShown().Subscribe(lifetime, [&](AdType type, Placement, bool shown) {
        heard += EnumName(type) + (shown ? " seen " : " unseen ");
    });
    services.Ads().Show(
        lifetime, Placement::LostGame, [&](const AdResult& result) { heard += EnumName(result.status); },
        [&] { heard += "started "; });
    // LostGame counts as an interstitial, so the subscriber writes its part first and the callback
    // adds the status. Had the start callback run, its word would show up here too.
    EXPECT_EQ(heard, "Interstitial unseen Failed");
}

}  // namespace
}  // namespace Vantor
