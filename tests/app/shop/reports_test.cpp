/*
 * The tests buy packs and show offers on a device whose analytics end in a sink, then read back
 * what was reported. Launch puts the working offer watch in place and discards the events of the
 * start itself. From there a test acts on the device or on the watch, and Take hands it the events
 * that came since the previous call. Because taking events uses them up, the order of the Take
 * calls decides which assertions see which events.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/framework/z_analytics.h"
#include "app/shop/offer_watch_service.h"
#include "tests/app/shop/shop_fixture.h"
#include "tests/support/log_capture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum PurchaseFailureType;

/// A device whose purchases and shown offers go to the analytics' sink.
class Reports : public ShopTest {
protected:
    void Launch(const EditSettings& edit = {}) {
        device_ = ShopTest::Launch(edit, true, [this](ICarServices& services) {
            // This runs while the device is being built, before the content and the state arrive,
            // so the watch is in place from the first offer on. The pointer is set anew by every
            // launch.
            watch = &services.Replace<IOfferWatchService, OfferWatchService>(
                services.App(), services.Framework().Purchases(), services.Currency(),
                services.AnalyticsService().Helper().OfferWatch());
        });
        // Without this, the events of the start would show up in the first Take of a test.
        Take();
    }

    /// The events of a kind since the last call, by their own parts.
    std::vector<std::string> Take(std::string_view name = {}) {
        // The sink hands back its whole list at every call, so the part seen before has to be cut
        // off here.
        std::vector<std::string> events = SinkEvents(device_->services.Framework(), kVdaSink);
        // The exchange is evaluated before the erase, so it stores the full size and yields the
        // earlier one. With 5 events taken before and 8 now, it erases the first 5 and leaves
        // taken_ at 8.
        events.erase(events.begin(), events.begin() + std::exchange(taken_, std::ssize(events)));
        std::vector<std::string> kept;
        for (const std::string& event : events) {
            std::string own = OwnPart(event);
            // A name that does not match drops the event for good: taken_ has already moved past
            // it, and a later Take will not return it.
            if (name.empty() || own.starts_with(fmt::format("\"{}\" ", name))) kept.push_back(std::move(own));
        }
        return kept;
    }

    std::unique_ptr<ShopDevice> device_;
    IOfferWatchService* watch = nullptr;
    std::ptrdiff_t taken_ = 0;
};

TEST_F(Reports, APurchaseReportsItsAttemptAndHowItEnded) {
    Launch([](Settings& settings) {
        // The bonus is set on the first pack alone, the one that is bought three times below.
        settings.shopCoins->at(0)->saleBonusType = "COIN";
        settings.shopCoins->at(0)->saleBonusAmount = 200;
    });
    const Testing::LogCapture log;
    device_->Buy(device_->CoinPack(0));
    device_->Answer(UserCancelled);
    device_->Buy(device_->CoinPack(0));
    device_->Answer(PaymentDeclined);
    device_->Buy(device_->CoinPack(0));
    device_->Answer();
    const auto stages = [](const std::vector<std::string>& events) {
        std::vector<std::string> names;
        for (const auto& event : events) {
            // An event starts with its quoted name. For "failed" the closing quote is at index 7,
            // so 6 characters are cut from index 1.
            if (event.find("iap_purchase") != std::string::npos)
                names.push_back(event.substr(1, event.find('"', 1) - 1));
        }
        return names;
    };
    const std::vector<std::string> events = Take();
    EXPECT_THAT(stages(events), ElementsAre("attempt", "cancelled", "attempt", "failed", "attempt", "completed"));
    for (const auto& event : events) {
        if (event.find("iap_purchase") == std::string::npos) continue;
        SCOPED_TRACE(event);
        EXPECT_THAT(event, HasSubstr("sale_coins=200"));  // the bonus goes with every stage of a coin pack
        EXPECT_THAT(event, HasSubstr("value=498"));
        // Comparing the two conditions checks both directions: a completed purchase must carry the
        // change in coins, and a cancelled or failed one must not.
        EXPECT_EQ(event.find("coins_change") != std::string::npos, event.starts_with("\"completed\""));
        if (event.starts_with("\"failed\"")) EXPECT_THAT(event, HasSubstr("reason=\"PaymentDeclined\""));
    }

    // An offer reports each reward type, none of them left out.
    device_->Buy(device_->Offer());
    device_->Answer();
    // The coin pack's completed event was used up by the Take above, so the offer's is the one
    // left.
    const std::vector<std::string> offer = Take("completed");
    ASSERT_EQ(offer.size(), 1U);
    EXPECT_THAT(offer[0], HasSubstr("coins_change=300"));
    EXPECT_THAT(offer[0], HasSubstr("lives_change=2"));
    // The offer gives no such booster, yet the report must name it with a zero.
    EXPECT_THAT(offer[0], HasSubstr("boostpolice_change=0"));
    EXPECT_THAT(offer[0], HasSubstr("st3=\"Default\""));

    // The log tells the two kinds apart.
    EXPECT_THAT(log.infos, testing::Contains(HasSubstr("Purchase cancelled: ExchangePack")));
    EXPECT_THAT(log.infos, testing::Contains(HasSubstr("Purchase completed: PromoPack")));
}

TEST_F(Reports, AnOfferShownCountsOncePerWatch) {
    Launch([](Settings& settings) {
        // The copy keeps the store id "coins_s" and gets another name. It lands at index 2, behind
        // the two packs that every device has.
        auto twin = std::make_shared<ExchangePack>(*settings.shopCoins->at(0));
        twin->name = "twin";
        settings.shopCoins->push_back(twin);
        // COIN is listed twice, with 300 and 900. The report is expected to give 300, the first of
        // them.
        settings.promoOffer->front()->rewardTypes = {"LIFE", "COIN", "COIN"};
        settings.promoOffer->front()->rewardQuantities = {1, 300, 900};
    });
    const ExchangePack& pack = device_->CoinPack(0);
    watch->AddNewOffer(pack, 1);  // before any watch: dropped
    watch->StartWatchOffers("shop");
    watch->AddNewOffer(pack, 1);
    watch->AddNewOffer(pack, 2);
    watch->AddNewOffer(device_->CoinPack(2), 2);  // the same store id under another name
    watch->StartWatchOffers("promo");
    watch->AddNewOffer(pack, 1);
    watch->AddNewOffer(device_->Offer(), 2);
    const std::vector<std::string> shown = Take("displayed");
    // The first watch gives two events, for places 1 and 2. The twin at place 2 repeats a store id
    // and place already counted, so it adds none. The new watch counts the same pack at place 1
    // again, and the offer makes four.
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_THAT(shown[0], HasSubstr("st1=\"shop\" st2=\"coins_s\" st3=\"offer_1\""));
    EXPECT_THAT(shown[1], HasSubstr("st3=\"offer_2\""));
    EXPECT_THAT(shown[2], HasSubstr("st1=\"promo\""));
    EXPECT_THAT(shown[0], HasSubstr("value=498"));
    EXPECT_THAT(shown[3], HasSubstr("coins_quantity=300"));
    EXPECT_THAT(shown[3], HasSubstr("lives_quantity=1"));
    EXPECT_THAT(shown[3], Not(HasSubstr("sale_coins")));
}

}  // namespace
}  // namespace Vantor
