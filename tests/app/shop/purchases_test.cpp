#include "app/foundation/time_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "tests/app/shop/shop_fixture.h"

namespace Vantor {
namespace {

using Purchases = ShopTest;
using enum PurchaseFailureType;

TEST_F(Purchases, APaidPackIsGrantedCountedAndRecordedOnce) {
    auto device = Launch();
    const int coins = device->Coins();
    device->Buy(device->CoinPack(0));
    EXPECT_NE(device->State().restorableCoinsPurchase, nullptr);
    device->Answer();

    EXPECT_EQ(device->Coins(), coins + 1000);
    EXPECT_EQ(device->bought, 1);
    EXPECT_EQ(device->State().restorableCoinsPurchase, nullptr);
    EXPECT_EQ(device->State().transactionCount, 1);
    EXPECT_EQ(device->State().stats.moneySpend, Money::FromDouble(4.99));
    EXPECT_TRUE(device->services.PayerStats().IsPayer());
    ASSERT_EQ(device->State().paymentHistories.size(), 1U);
    EXPECT_EQ(device->State().paymentHistories[0].priceUsd, Money(498));  // 4.99 as a 32-bit float is below it

    // A restart starts the store again, which hands over nothing that was finished.
    device.reset();
    device = Launch();
    EXPECT_EQ(device->Coins(), coins + 1000);
    EXPECT_EQ(device->State().transactionCount, 1);
}

// What the payment's grant writes is all that a kill in the next moment leaves: the pack and the payment's records.
TEST_F(Purchases, APaymentIsRecordedInTheSaveThatGrantsItsPack) {
    auto device = Launch();
    const int coins = device->Coins();
    device->Buy(device->CoinPack(0));
    std::exchange(device->close, {})(std::nullopt);  // the store answers at once, within the payment's frame
    const std::filesystem::path killed = Folder().string() + "-killed";
    std::filesystem::remove_all(killed);
    std::filesystem::copy(Folder(), killed, std::filesystem::copy_options::recursive);
    device.reset();

    ShopDevice next(killed);
    EXPECT_EQ(next.Coins(), coins + 1000);
    EXPECT_EQ(next.State().transactionCount, 1);
    EXPECT_EQ(next.State().stats.moneySpend, Money::FromDouble(4.99));
    EXPECT_EQ(next.State().paymentHistories.size(), 1U);
    std::filesystem::remove_all(killed);
}

TEST_F(Purchases, ACancelOrARefusalGrantsNothingAndLetsThePlayerTryAgain) {
    auto device = Launch();
    const int coins = device->Coins();
    for (const auto failure : {UserCancelled, PaymentDeclined}) {
        device->Buy(device->CoinPack(1));
        device->Answer(failure);
    }
    device->Store().SimulateFailure(Unknown);
    device->Buy(device->Offer());
    device->app.driver.Step(2);

    EXPECT_EQ(device->failed, 3);
    EXPECT_EQ(device->bought, 0);
    EXPECT_EQ(device->Coins(), coins);
    EXPECT_EQ(device->State().transactionCount, 0);
    EXPECT_EQ(device->State().restorableCoinsPurchase, nullptr);
    EXPECT_EQ(device->State().restorablePromoPurchase, nullptr);
    EXPECT_FALSE(device->services.PayerStats().IsPayer());
}

// Both purchasers hear every answer of the store; each takes only its own product's.
TEST_F(Purchases, AnAnswerGrantsOnlyThePackOfItsProduct) {
    auto device = Launch();
    const int coins = device->Coins();
    device->Store().SimulateDelay(3);
    device->Buy(device->CoinPack(0));
    device->Answer();
    device->Buy(device->Offer());
    device->Answer(UserCancelled);
    EXPECT_EQ(device->failed, 1);
    EXPECT_NE(device->State().restorableCoinsPurchase, nullptr);  // the offer's cancel left the coins waiting

    device->app.driver.Run(3.5F);
    EXPECT_EQ(device->Coins(), coins + 1000);
    EXPECT_EQ(device->State().stats.lifes, device->services.SettingsService().GetParameters().maxLifes);
    EXPECT_EQ(device->bought, 1);
    EXPECT_EQ(device->State().transactionCount, 1);
}

// The payment is made, and the game is killed before the store's answer comes.
TEST_F(Purchases, APaymentAnsweredAfterAKillIsGrantedOnceAtTheNextStart) {
    auto device = Launch();
    const int coins = device->Coins();
    device->Store().SimulateDelay(30);
    device->Buy(device->Offer());
    device->Answer();
    EXPECT_EQ(device->Coins(), coins);
    device.reset();

    for (int launch = 0; launch < 2; ++launch) {
        device = Launch();
        EXPECT_EQ(device->Coins(), coins + 300) << launch;
        EXPECT_EQ(device->State().transactionCount, 1) << launch;
        EXPECT_EQ(device->State().restorablePromoPurchase, nullptr) << launch;
        device.reset();
    }
}

// A payment that no waiting pack claims stays with the store, which hands it over at the next purchase of its product
// instead of charging again.
TEST_F(Purchases, APaymentThatNoPackClaimsIsNeverLost) {
    auto device = Launch();
    const int coins = device->Coins();
    device->Store().SimulateDelay(30);
    device->Buy(device->CoinPack(0));
    device->Answer();
    device->Buy(device->CoinPack(1));  // replaces the waiting pack
    device->Answer(UserCancelled);
    device.reset();

    device = Launch();
    EXPECT_EQ(device->Coins(), coins);
    device->Buy(device->CoinPack(0));
    device->app.driver.Step(2);
    EXPECT_EQ(device->sheets, std::vector<std::string>{});
    EXPECT_EQ(device->Coins(), coins + 1000);
    EXPECT_EQ(device->bought, 1);
}

TEST_F(Purchases, PricesComeFromTheStoreThenFromTheLastOneSeen) {
    auto device = Launch();
    EXPECT_EQ(device->purchases->GetLocalizedPrice(device->CoinPack(1)), "$9.99");
    EXPECT_TRUE(device->purchases->IsActive());
    device.reset();

    device = Launch({}, false);
    EXPECT_FALSE(device->purchases->IsActive());
    EXPECT_EQ(device->purchases->GetLocalizedPrice(device->CoinPack(1)), "$9.99");
    EXPECT_EQ(device->purchases->GetLocalizedPrice(*ShopDevice::Pack("never_seen", 1)), "?????");
}

TEST_F(Purchases, TheSaleBonusIsTheSaleOfTheMomentOfTheGrant) {
    auto device = Launch([](Settings& settings) {
        ExchangePack& first = *settings.shopCoins->front();
        first.saleBonusType = "LIFE";
        first.saleBonusAmount = 2;
        first.saleDuration = 10'000;
    });
    ExchangePack& first = *device->Content().shopCoins->front();
    first.saleStartDate = device->services.TimeService().Time() + 1'000;
    device->State().stats.lifes = 0;
    device->Store().SimulateDelay(3);

    device->Buy(first);  // before the sale, granted in it
    device->Answer();
    EXPECT_EQ(device->State().stats.lifes, 0);
    device->app.driver.Run(3.5F);
    EXPECT_TRUE(device->services.StoreService().IsInSaleMode());
    EXPECT_EQ(device->State().stats.lifes, 2);

    device->app.driver.Run(11);  // the sale is over
    EXPECT_FALSE(device->services.StoreService().IsInSaleMode());
    device->Buy(first);
    device->Answer();
    device->app.driver.Run(3.5F);
    EXPECT_EQ(device->State().stats.lifes, 2);
}

}  // namespace
}  // namespace Vantor
