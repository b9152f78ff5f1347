/*
 * The tests check when the player is asked for a review and what is remembered of it. The answer
 * depends on the level reached and on two stored preferences, the version that last asked and the
 * time the store page was last opened. The tests write these by hand or through the service, then
 * ask a ReviewService built over the device's own services.
 */
#include <gtest/gtest.h>

#include "app/foundation/contracts/i_application.h"
#include "app/shop/review_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "tests/app/shop/shop_fixture.h"

namespace Vantor {
namespace {

using Review = ShopTest;

ReviewService ReviewOf(ICarServices& services) {
    return {services.Life(),        services.GameConfig(),  services.Platform().Window(), services.App(),
            services.PlayerPrefs(), services.TimeService(), services.GameStateService(),  services.SettingsService()};
}

// The content asks at level 10, that is after the ninth level was won.
TEST_F(Review, AsksInANewBuildAtAListedLevelAndOnlyMoreThanThirtyDaysAfterTheStoreWasOpened) {
    constexpr std::int64_t kDay = 86'400'000;
    // The launches share one folder, so the order of the rows matters: those that need the time to
    // be absent stand before the first one that writes it.
    const struct {
        const char* what;
        int level;
        bool sameBuild;
        std::optional<std::int64_t> daysAgoTimesTen;  // of "last_review_time"; absent: never written
        const char* stored;                           // written instead, when not null
        bool asks;
    } cases[] = {
        {"fresh install", 10, false, {}, nullptr, true},
        {"another level", 11, false, {}, nullptr, false},
        {"asked in this build", 10, true, {}, nullptr, false},
        {"store opened 30 days ago", 10, false, 300, nullptr, false},
        {"store opened 30 days and a bit ago", 10, false, 301, nullptr, true},
        {"store opened yesterday", 10, false, 10, nullptr, false},
        {"a time that is no number", 10, false, {}, "soon", true},
        {"an empty time", 10, false, {}, "", true},
    };
    for (const auto& c : cases) {
        // The listed positions count levels won, so 9 matches a player who is now at level 10, and
        // level 11 matches neither 9 nor 40.
        auto device =
            Launch([](Settings& settings) { EnsureRows(settings.parameters).front()->reviewPositions = {9, 40}; });
        ICarServices& services = device->services;
        IPlayerPrefsService& prefs = services.PlayerPrefs();
        while (device->State().Level() < c.level) device->State().playerProgress.UnlockNextLevel();
        // A version other than the running one makes the case count as a new build.
        prefs.SaveString("last_review_version", c.sameBuild ? services.App().Version() : "0.0.1");
        if (c.daysAgoTimesTen) {
            const std::int64_t now = services.TimeService().Time();
            // Multiplying before dividing keeps the tenth of a day: 301 gives 2,600,640,000 ms,
            // which is 30.1 days. The row with 300 is exactly 30 days and must not ask, so the
            // limit itself is still too early.
            prefs.SaveString("last_review_time", std::to_string(now - *c.daysAgoTimesTen * kDay / 10));
        }
        // Text that does not read as a number must count as no time at all, so that it cannot
        // block the question.
        if (c.stored) prefs.SaveString("last_review_time", c.stored);
        const ReviewService review = ReviewOf(services);
        EXPECT_EQ(review.ShouldShowReview(), c.asks) << c.what;
        device.reset();
    }
}

TEST_F(Review, AShownPopupIsCountedAcrossLaunchesAndTheStorePagePutsOffTheNext) {
    {
        // The block ends this device before the next launch, so the count read below can only come
        // from what was stored.
        auto device = Launch();
        ReviewService review = ReviewOf(device->services);
        review.OnReviewPopupShown();
        review.ShowMarketPage();
        EXPECT_EQ(device->services.PlayerPrefs().GetString("last_review_version"), device->services.App().Version());
        EXPECT_EQ(device->services.PlayerPrefs().GetString("last_review_time"),
                  std::to_string(device->services.TimeService().Time()));
    }
    auto device = Launch();
    EXPECT_EQ(ReviewOf(device->services).ShownTimes(), 1);
}

}  // namespace
}  // namespace Vantor
