/*
 * Launches a device on hand-made offers and calendar rows and follows which promotion the map, the
 * lost level and the remove-ads place hold. Refresh moves a place to its next valid promotion,
 * while Update reports the time left and ends a window that has run out. Windows are measured
 * against the time service, so the clock has to move before Update is called.
 */
#include <gmock/gmock.h>

#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/promo_service.h"
#include "shared/date_time.h"
#include "tests/app/shop/shop_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The range of 1 to 100 takes in the fixture's level 5, so an offer is left out for its level only
// when a test narrows the range.
std::shared_ptr<PromoOffer> Offer(int id, PromoType type, int capDaily = 1) {
    auto offer = std::make_shared<PromoOffer>();
    offer->id = id;
    offer->name = "offer" + std::to_string(id);
    offer->googleId = "offer";
    offer->type = type;
    offer->minLevel = 1;
    offer->maxLevel = 100;
    offer->capDaily = capDaily;
    offer->rewardTypes = {"COIN"};
    offer->rewardQuantities = {500};
    return offer;
}

// A startDate of 0 means no fixed date and a duration of 0 means no end. Row(1, 1, 0, 5'000) opens
// for the player when first offered and lasts five seconds.
std::shared_ptr<PromoCalendar> Row(int id, int offerId, std::int64_t startDate, std::int64_t duration) {
    auto row = std::make_shared<PromoCalendar>();
    row->id = id;
    row->promoOfferId = offerId;
    row->startDate = startDate;
    row->duration = duration;
    return row;
}

/// A device whose promotions come from the rows that a test gives, at level 5.
class PromotionsTest : public ShopTest {
protected:
    void Launch(Rows<PromoOffer> offers, const std::function<Rows<PromoCalendar>(std::int64_t now)>& rows = {}) {
        device_ = ShopTest::Launch(
            [&](Settings& settings) {
                settings.promoOffer = offers;
                settings.promoCalendar = rows ? rows(now_) : Rows<PromoCalendar>{};
            },
            true,
            [this](ICarServices& services) {
                // The calendar rows are computed from now_, so this has to run before the settings
                // are filled in.
                now_ = services.TimeService().Time();
                promos = &services.Replace<IPromoService, PromoService>(
                    services.TimeService(), services.GameStateService(), services.PayerStats(), services.LevelService(),
                    services.Purchase(), services.AppStateService(), services.SettingsService(),
                    services.Find<EntranceRegisterActionService>(), services.Find<ICarViews>());
            });
        // Four scores and one more unlocked level make level 5. The unlock also announces the
        // level, which gives the map its first promotion before a test calls Refresh.
        device_->State().playerProgress.scores.assign(4, 1);
        device_->State().playerProgress.UnlockNextLevel();
        promos->GlobalPromoManager().OnPromoTimeChanged().Subscribe(
            life_, [this](std::int64_t left) { ticks.push_back(left); });
    }

    /// The ids of the offers that the map's place shows at each refresh.
    std::vector<int> Rotate(int refreshes) {
        std::vector<int> ids;
        for (int i = 0; i < refreshes; ++i) {
            promos->Refresh();
            const auto current = promos->GlobalPromoManager().PromoEntity();
            // An empty place is written as 0, so the offers in these tests are numbered from 1.
            ids.push_back(current ? current->Offer()->id : 0);
        }
        return ids;
    }
    // Update is called by hand with the skipped seconds, after the clock has moved. Tests that
    // want the clock moved without a tick use the driver directly.
    void SkipTime(double seconds) {
        device_->app.driver.SkipTime(seconds);
        promos->Update(static_cast<float>(seconds));
    }
    std::int64_t Now() const { return device_->services.TimeService().Time(); }

    std::unique_ptr<ShopDevice> device_;
    PromoService* promos = nullptr;
    std::int64_t now_ = 0;
    std::vector<std::int64_t> ticks;
    Lifetime life_;
};

TEST_F(PromotionsTest, EachRefreshMovesEachPlaceToItsNextPromotion) {
    // A starter pack that also has a calendar row stands twice in the map's list: as scheduled and as special.
    Launch({Offer(1, PromoType::Default), Offer(2, PromoType::Default), Offer(3, PromoType::StarterPack),
            Offer(4, PromoType::RescuePack), Offer(5, PromoType::AdsRemoveOffer)},
           [](std::int64_t) { return Rows<PromoCalendar>{Row(1, 1, 0, 0), Row(2, 2, 0, 0), Row(3, 3, 0, 0)}; });
    EXPECT_EQ(promos->GlobalPromoManager().PromoEntity()->Offer()->id, 1);  // the player's level arrived
    // The list is 1, 2, 3, 3 and stands at its first entry, so four refreshes pass both entries of
    // the starter pack and come round to 1.
    EXPECT_THAT(Rotate(4), ElementsAre(2, 3, 3, 1));
    EXPECT_EQ(promos->LevelLostPromoManager().PromoEntity()->Offer()->id, 4);
    EXPECT_EQ(promos->RemoveAdsPromoManager().PromoEntity()->Offer()->id, 5);
    EXPECT_THAT(ticks, IsEmpty());  // none of them has an end

    // Paying refreshes, and takes the starter pack and the remove-ads offer away once the rotation has come to one
    // of them: the list is not built again while the current promotion stays valid.
    device_->services.PayerStats().IncreaseMoneySpend(Money::FromDouble(4.99));
    EXPECT_EQ(promos->GlobalPromoManager().PromoEntity()->Offer()->id, 2);
    // The old list still yields 3 once. As that pack is no longer valid for a payer, the next
    // refresh builds a list without it and starts again at 1.
    EXPECT_THAT(Rotate(3), ElementsAre(3, 1, 2));
    EXPECT_EQ(promos->RemoveAdsPromoManager().PromoEntity(), nullptr);
    EXPECT_EQ(promos->LevelLostPromoManager().PromoEntity()->Offer()->id, 4);
}

TEST_F(PromotionsTest, ADatedWindowOpensAnHourEarlyAndHoldsBothItsEnds) {
    constexpr std::int64_t kDuration = 10'000;
    // The window opens an hour before its start date, which is two seconds from now.
    Launch({Offer(1, PromoType::Default)}, [](std::int64_t now) {
        return Rows<PromoCalendar>{Row(1, 1, now + kMillisecondsPerHour + 2'000, kDuration)};
    });
    const auto entity = [this] { return promos->GlobalPromoManager().PromoEntity(); };
    promos->Refresh();
    EXPECT_EQ(entity(), nullptr);
    device_->app.driver.SkipTime(2);
    promos->Refresh();
    ASSERT_NE(entity(), nullptr);
    // The duration runs from the early opening, not from the start date: opened at now + 2'000,
    // the window ends at now + 12'000.
    const std::int64_t end = entity()->calendar->startDate - kMillisecondsPerHour + kDuration;
    EXPECT_EQ(entity()->calendar->chosenStartTime, end - kDuration);
    EXPECT_THAT(ticks, ElementsAre(end - Now()));

    // Its last millisecond still counts: the tick says 0 and nothing refreshes. The next tick ends it.
    ticks.clear();
    SkipTime(static_cast<double>(end - Now()) / 1000);
    EXPECT_THAT(ticks, ElementsAre(0));
    EXPECT_NE(entity(), nullptr);
    // Lands 1'500 ms past the end; that tick reports the negative rest and empties the place.
    SkipTime(1.5);
    EXPECT_THAT(ticks, ElementsAre(0, -1'500));
    EXPECT_EQ(entity(), nullptr);
    EXPECT_TRUE(promos->GetDownloadableEntities().empty());
}

TEST_F(PromotionsTest, AWindowWithoutAStartDateOpensForThePlayerOnceAndStaysShut) {
    Launch({Offer(1, PromoType::Default)}, [](std::int64_t) { return Rows<PromoCalendar>{Row(1, 1, 0, 5'000)}; });
    // The launch has already offered the row, so the opening time is in the player's model by now.
    const std::int64_t opened = promos->GetOrCreatePromoModel(1).startTime;
    EXPECT_GT(opened, 0);
    EXPECT_THAT(Rotate(1), ElementsAre(1));
    SkipTime(6);
    EXPECT_THAT(Rotate(1), ElementsAre(0));
    // The stored opening time must survive the refresh: a new one would open the window again.
    EXPECT_EQ(promos->GetOrCreatePromoModel(1).startTime, opened);
}

TEST_F(PromotionsTest, TheDailyCapLimitsOnlyTheAutomaticShows) {
    Launch({Offer(1, PromoType::Default, 2), Offer(2, PromoType::Default, 0), Offer(3, PromoType::RescuePack, 0)},
           [](std::int64_t) { return Rows<PromoCalendar>{Row(1, 1, 0, 0), Row(2, 2, 0, 0)}; });
    EXPECT_THAT(Rotate(1), ElementsAre(2));
    const auto capped = promos->GlobalPromoManager().PromoEntity();
    EXPECT_FALSE(promos->CanBeShown(*capped));  // a cap of 0 never shows by itself
    EXPECT_TRUE(promos->CanBeActivated(*capped));
    // The rescue pack also has a cap of 0 but may still be shown, so the daily cap does not hold
    // for the lost level.
    EXPECT_TRUE(promos->CanBeShown(*promos->LevelLostPromoManager().PromoEntity()));

    Rotate(1);
    const auto twice = promos->GlobalPromoManager().PromoEntity();
    PromoModel& model = promos->GetOrCreatePromoModel(1);
    // One show today against a cap of 2 leaves one to go; raising the count to 2 uses it up.
    model = {.id = 1, .lastDayNumber = DayNumber(Now()), .lastDayCount = 1};
    EXPECT_TRUE(promos->CanBeShown(*twice));
    model.lastDayCount = 2;
    EXPECT_FALSE(promos->CanBeShown(*twice));
    model.lastDayNumber -= 1;  // yesterday's shows
    EXPECT_TRUE(promos->CanBeShown(*twice));
}

TEST_F(PromotionsTest, ContentThatNamesNoOfferOrALevelOutOfRangeOffersNothing) {
    auto late = Offer(2, PromoType::StarterPack);
    // One level above the player's 5, the nearest miss.
    late->minLevel = 6;
    Launch({Offer(1, PromoType::Default), late},
           [](std::int64_t) { return Rows<PromoCalendar>{Row(1, 99, 0, 0), Row(2, 1, 0, 0)}; });
    EXPECT_THAT(Rotate(2), ElementsAre(1, 1));  // the row without an offer is left out, and so is the late pack
    const PromoEntity lateEntity{.offers = {late}};
    EXPECT_FALSE(promos->PolicyManager().LevelInRange(lateEntity));
    // The entity shares this offer, so the change reaches it. The lower bound counts as in range.
    late->minLevel = 5;
    EXPECT_TRUE(promos->PolicyManager().LevelInRange(lateEntity));
}

TEST_F(PromotionsTest, WithoutPromotionsEveryPlaceStaysEmpty) {
    Launch({});
    std::vector<bool> changes;
    promos->GlobalPromoManager().OnPromoChanged().Subscribe(life_, [&](auto entity) { changes.push_back(!!entity); });
    EXPECT_THAT(Rotate(2), ElementsAre(0, 0));
    // Each refresh announces its outcome even when the place was empty and stays so.
    EXPECT_THAT(changes, ElementsAre(false, false));
    EXPECT_FALSE(promos->ShowPromoOnStartUpIfCan());
    EXPECT_FALSE(promos->ShowPromoDeepLinkIfCan());
    EXPECT_THAT(ticks, IsEmpty());
}

}  // namespace
}  // namespace Vantor
