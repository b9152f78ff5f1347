/*
 * The tests cover the money side of the shop: conversion into US cents, the rates fetched from a
 * server, the history of payments and the payer status. Where something has to outlast a launch,
 * the test writes it on one device, ends that device and reads the result on the next one over the
 * same folder.
 */
#include "app/shop/contracts/i_currency_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "engine/platform/headless/headless_platform.h"
#include "tests/app/shop/shop_fixture.h"

namespace Vantor {
namespace {

using Spending = ShopTest;

TEST_F(Spending, ConversionIsIn32BitFloatsRoundedDownAndByTheExactCode) {
    auto device = Launch();
    const ICurrencyService& currency = device->services.Currency();
    // 4.99 has no exact 32-bit form and lies slightly below, so its cents are cut to 498, while
    // 0.99 still gives 99. Ten euros at 1.08 give 1080. A code in lower case or without a rate
    // gives 0.
    const struct {
        double price;
        const char* code;
        int cents;
    } cases[] = {{4.99, "USD", 498}, {0.99, "USD", 99}, {10, "EUR", 1080}, {4.99, "usd", 0}, {4.99, "XYZ", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(currency.ConvertToUsdCents(Money::FromDouble(c.price), c.code), c.cents) << c.price << c.code;
    }
}

// The built-in rates give 1.08 for EUR; the server's answers say otherwise.
TEST_F(Spending, AnAnswerThatDoesNotReadKeepsTheLastGoodRates) {
    // The runs build on each other through the shared folder. The first stores 1.5, so 10 EUR are
    // 1500 cents. The next two bring nothing readable and must still find that rate, not the
    // built-in 1.08. The last shows that a good answer replaces it.
    const struct {
        const char* answer;  // null: no answer
        int cents;           // for 10 EUR
    } runs[] = {{R"({"EUR":1.5})", 1500}, {"<html>busy</html>", 1500}, {nullptr, 1500}, {R"({"EUR":2})", 2000}};
    for (const auto& run : runs) {
        auto device = Launch();
        auto& http = device->app.driver.Platform().Http();
        http.Serve([&](const HttpRequest&) {
            return run.answer ? HttpResponse{.status = 200, .body = run.answer} : HttpResponse{.error = "offline"};
        });
        // The device called this once while it was built, before the answers above were set, so
        // the rates have to be asked for again.
        device->services.Currency().Init();
        device->app.driver.Run(1);
        EXPECT_EQ(device->services.Currency().ConvertToUsdCents(Money(10), "EUR"), run.cents)
            << (run.answer ? run.answer : "no answer");
    }
}

TEST_F(Spending, OldPaymentsArePrunedOnlyFromALongHistory) {
    // The total decides whether pruning happens, and age decides what goes. With 8 old and 3
    // recent there are 11, so the old ones go and 3 stay. Ten old ones are left alone, and eleven
    // are all dropped.
    const struct {
        int old;
        int recent;
        std::size_t kept;
    } cases[] = {{8, 3, 3}, {10, 0, 10}, {11, 0, 0}};
    for (const auto& c : cases) {
        auto device = Launch();
        const std::int64_t now = device->services.TimeService().Time();
        auto& history = device->State().paymentHistories;
        // The folder still holds what the previous case left, which would add to this one's total.
        history.clear();
        // A minute older than the limit: each launch's clock starts at the same moment.
        const std::int64_t old = now - PaymentHistoryService::kStoringDuration - 60'000;
        for (int i = 0; i < c.old; ++i) history.push_back({old, Money(99)});
        for (int i = 0; i < c.recent; ++i) history.push_back({now, Money(99)});
        // The history was changed in memory only. It has to be saved here for the next launch to
        // load and prune it.
        device->services.GameStateService().Save();
        device.reset();
        device = Launch();
        EXPECT_EQ(device->State().paymentHistories.size(), c.kept) << c.old << " old, " << c.recent << " recent";
        device.reset();
    }
}

TEST_F(Spending, APurchaseMakesAPayer) {
    auto device = Launch();
    // The same service is asked before and after the purchase, so the change must show without a
    // new launch.
    const IPayerStatsService& payer = device->services.PayerStats();
    EXPECT_TRUE(payer.PlayerMatchPayerType(PayerType::NonPayer));
    device->Buy(device->Offer());
    device->Answer();
    EXPECT_FALSE(payer.PlayerMatchPayerType(PayerType::NonPayer));
    EXPECT_TRUE(payer.PlayerMatchPayerType(PayerType::Payer));
    EXPECT_TRUE(payer.PlayerMatchPayerType(PayerType::All));
}

}  // namespace
}  // namespace Vantor
