/*
 * Checks the count of days in a row on a clock set one second before midnight. Each run writes a
 * count of 2 and a last-played time into the state, builds a new service and announces the state
 * to it. The events heard, the count and the stored time are then compared.
 */
#include "app/analytics/contracts/i_funnel_service.h"
#include "app/play/progress/continues_play_service.h"
#include "shared/date_time.h"
#include "tests/app/play/economy_fixture.h"

namespace Vantor {
namespace {

// Serves as both the service and its login funnel, so a test can set firstLogin in one place.
// Asking for the level funnel throws, because nothing here should need it.
struct LoginFunnelStub : IFunnelService, ILoginFunnel {
    ILevelFunnel& LevelFunnel() override { throw std::logic_error("No level is played here"); }
    ILoginFunnel& LoginFunnel() override { return *this; }
    bool IsFirstLogin() const override { return firstLogin; }

    bool firstLogin = false;
};

using DaysInRow = EconomyFixture;

TEST_F(DaysInRow, CountCalendarDaysOncePerRun) {
    auto& funnel = services.Create<IFunnelService, LoginFunnelStub>();
    Start();
    const auto at = [](const char* time) { return DateTime::Parse(time).value().unixMilliseconds; };
    const std::int64_t now = at("2100-03-10T23:59:59");
    app.driver.Platform().Clock().SetUtcMilliseconds(now);
    // `counted` tells whether the stored time moves to now. Without an earlier time, or on a first
    // login, the time is written but no new day is announced. The same date changes nothing, and a
    // last time two dates back resets the count to 0.
    const struct {
        std::int64_t last;
        bool firstLogin;
        int days;
        bool counted;
        const char* heard;
    } cases[] = {
        {0, false, 2, true, ""},
        {at("2100-03-01"), true, 2, true, ""},
        {at("2100-03-10"), false, 2, false, ""},
        {at("2100-03-09T12:00"), false, 2, false, "day "},
        {at("2100-03-08T12:00"), false, 0, true, "day "},
    };
    const auto run = [&](std::int64_t last) {
        State().daysInRow = 2;
        State().stats.lastUpdatedPlayedTime = last;
        std::string heard;
        ContinuesPlayService days(services.Life(), services.GameStateService(), services.TimeService(), funnel);
        days.OnNewDay().Subscribe(services.Life(), [&] { heard += "day "; });
        // The observer is used once the service says it is initialised. The condition lets "third"
        // through at a count of 3.
        days.OnInitialized().Subscribe(services.Life(), [&] {
            days.Observer().RegisterEvent(services.Life(), [&] { heard += "third"; }, [](int n) { return n == 3; });
        });
        // The state is announced twice, as several loads in one run would do. The second time must
        // add nothing to `heard`.
        for (int i = 0; i < 2; ++i) services.GameStateService().OnGameStateSet().Invoke();
        EXPECT_EQ(days.Observer().Value(), State().daysInRow);
        return heard;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateTime{c.last}.ToString());
        funnel.firstLogin = c.firstLogin;
        EXPECT_EQ(run(c.last), c.heard);
        EXPECT_EQ(State().daysInRow, c.days);
        EXPECT_EQ(State().stats.lastUpdatedPlayedTime, c.counted ? now : c.last);
    }

    // From 23:59:59 this passes midnight after one second. The date decides and not the hours
    // between, so the count goes from 2 to 3.
    app.driver.SkipTime(60);
    EXPECT_EQ(run(now), "day third") << "a minute later, but past midnight";
    EXPECT_EQ(State().stats.lastUpdatedPlayedTime, Now());
}

}  // namespace
}  // namespace Vantor
