/*
 * Tries the framework's simulated outside services: ads, purchases, support, the word filter and
 * sign-in. The fixtures act as the presenters that would show an ad or a payment sheet. They keep
 * the closing callback, so the test decides how and when each one ends, and results are gathered
 * as text in the order they arrive. Several tests call a service before it is started or
 * initialised and expect a refusal.
 */
#include "app/framework/core/z_configs.h"
#include "app/framework/z_ads.h"
#include "app/framework/z_auth.h"
#include "app/framework/z_profanity_filter.h"
#include "app/framework/z_purchases.h"
#include "app/framework/z_support_desk.h"
#include "tests/app/framework/framework_test.h"

namespace Vantor {
namespace {

struct AdsTest : testing::Test, FrameworkDevice, IAdPresenter {
    // The ad stays open until the test calls `close`, which makes it possible to ask for another
    // one meanwhile.
    void ShowAd(const SimulatedAd&, std::function<void(ZAdResult)> onClosed) override { close = onClosed; }
    void ShowDebuggingSuite(const std::string&) override {}

    void Show(const std::string& placement) {
        framework.AdsManager().ShowRewarded(life, placement, [this](const AdManagerCallback& ad) {
            ends.push_back(ad.providerId + " " + EnumName(ad.result));
        });
    }

    std::function<void(ZAdResult)> close;
    Texts ends;
};

TEST_F(AdsTest, OneAdAtATimeEndsAsItsProviderSays) {
    framework.Mediation().Presenter().Set(life, *this);
    framework.Mediation().Init();
    // Initialising the mediation alone is not enough; the framework has to be started too.
    EXPECT_FALSE(framework.AdsManager().CanShowAd("spin"));
    Start();
    EXPECT_TRUE(framework.AdsManager().CanShowAd("spin"));

    // No placement is a failure, and so is the third request, made while the second one's ad is
    // open. Both failures are therefore listed ahead of "Skipped".
    Show("");
    Show("spin");
    Show("spin");
    close(ZAdResult::Skipped);
    // The ad that was shown is used up; the placement's next one comes a moment later, and the others stay.
    EXPECT_FALSE(framework.AdsManager().CanShowAd("spin"));
    EXPECT_TRUE(framework.AdsManager().CanShowAd("refill"));
    driver.Run(1.5F);
    // A simulated result ends the ad by itself, so `close` is not needed for the next one.
    framework.Mediation().SimulateResult(ZAdResult::Capped);
    Show("spin");
    framework.Mediation().SimulateNoFill(true);
    EXPECT_FALSE(framework.AdsManager().CanShowAd("spin"));
    // With the mediation out of ads, the newly registered provider serves the same placement.
    framework.Ads().Rewarded().RegisterAdProvider(std::make_unique<RewardedEditorAdsProvider>(framework));
    Show("spin");
    driver.Step();
    EXPECT_EQ(ends,
              (Texts{"ZEB Failed", "ZEB Failed", "R3I Skipped", "R3I Capped", "RewardedEditorAdsProvider Completed"}));
}

struct StoreTest : testing::Test, FrameworkDevice, IStorePresenter {
    StoreTest() {
        framework.Configs().GetConfig<PurchasesConfig>().ApplyJson(
            R"({"prices":{"coins":1.99,"no_ads":5},"titles":{"coins":"Store_Title_Coins"}})");
        // The sheet has a lifetime of its own, so a test can take it away and leave the result
        // subscriptions in place.
        store.Presenter().Set(sheetLife, *this);
        store.OnPurchaseFailure().Subscribe(life, [this](const auto&, auto why) { ends.push_back(EnumName(why)); });
        store.OnPurchaseSuccess().Subscribe(life,
                                            [this](const auto& product, auto kind, const auto&, const auto& data) {
                                                ends.push_back(EnumName(kind) + " " + product.productId);
                                                // Each success overwrites this, so a test sees the
                                                // receipt of the last one.
                                                payload = data.receipt.payload;
                                            });
        using enum IAPProductType;
        // "no_ads" is listed twice on purpose. "old" has no configured price, only the 250 given
        // here, which is shown as $2.50.
        store.Init({{Consumable, "coins"},
                    {NonConsumable, "no_ads"},
                    {NonConsumable, "no_ads"},
                    {Consumable, "old", "", "", 250}},
                   true);
    }

    void ShowPurchase(const std::string& title, const std::string& price,
                      std::function<void(std::optional<PurchaseFailureType>)> onClosed) override {
        sheets.push_back(title + " " + price);
        close = onClosed;
    }
    void ShowRefusal(PurchaseFailureType failure, std::function<void()> onClosed) override {
        sheets.push_back("refused: " + EnumName(failure));
        // Closed at once, so a refusal never holds up the next purchase.
        onClosed();
    }

    ZPurchases& store = framework.Purchases();
    std::function<void(std::optional<PurchaseFailureType>)> close;
    Texts ends;
    Texts sheets;
    std::string payload;
    Lifetime sheetLife;
};

TEST_F(StoreTest, EveryRefusalIsReported) {
    // The store is not ready until a frame has passed, hence "PurchasingUnavailable".
    store.BuyProduct("coins");
    driver.Step();
    // "unknown" and "old" are refused without a sheet, although "old" has a price to show. The
    // first "coins" opens a sheet, and the second meets it still pending.
    for (const char* id : {"unknown", "old", "coins", "coins"}) store.BuyProduct(id);
    close(PurchaseFailureType::UserCancelled);
    // The next purchase is declined without the test closing any sheet.
    store.SimulateFailure(PurchaseFailureType::PaymentDeclined);
    store.BuyProduct("coins");
    EXPECT_EQ(ends, (Texts{"PurchasingUnavailable", "ProductUnavailable", "ProductUnavailable",
                           "ExistingPurchasePending", "UserCancelled", "PaymentDeclined"}));
    EXPECT_EQ(sheets.back(), "refused: PaymentDeclined") << "the player is told, as by a store's own sheet";
}

TEST_F(StoreTest, SellsWithAReceiptAndRestoresWhatIsOwned) {
    driver.Step();
    EXPECT_EQ(store.GetLocalizedPrice("no_ads"), "$5.00");
    EXPECT_EQ(store.GetLocalizedPrice("coins", true), "1.99 USD");
    EXPECT_EQ(store.GetLocalizedPrice("old"), "$2.50");
    EXPECT_EQ(store.GetCurrencyCode("old"), "");
    // The language is read at each call: the same store changes its price format without a new
    // `Init`.
    driver.Platform().Device().facts.language = "de";
    EXPECT_EQ(store.GetLocalizedPrice("no_ads"), "5,00\u00a0$") << "as the device's language writes a price";
    EXPECT_EQ(store.GetLocalizedPrice("old"), "2,50\u00a0$");
    driver.Platform().Device().facts.language = "en";

    store.BuyProduct("coins");
    // The purchase under way ends without any result in `ends`, and it must not block the next
    // "coins" as pending.
    sheetLife.Renew();  // a restart under the open sheet
    store.Presenter().Set(sheetLife, *this);
    for (const char* id : {"coins", "no_ads"}) {
        store.BuyProduct(id);
        close(std::nullopt);
    }
    store.BuyProduct("no_ads");
    store.RestorePurchases();
    // A product bought for good cannot be bought twice. Restoring brings back "no_ads" once,
    // despite its double listing, and leaves out the consumable "coins".
    EXPECT_EQ(ends, (Texts{"Purchase coins", "Purchase no_ads", "NonConsumableAlreadyPurchased", "Restore no_ads"}));
    EXPECT_EQ(sheets, (Texts{"Store_Title_Coins $1.99", "Store_Title_Coins $1.99", "no_ads $5.00"}))
        << "a product without a title goes by its id";
    const JsonDocument receipt = JsonDocument::Parse(payload);
    // The receipt is JSON within JSON: the "json" field is a string that has to be parsed again.
    // The payload is that of the restored product, the last success.
    EXPECT_EQ(JsonDocument::Parse(receipt.Root()["json"].AsString()).Root()["productId"].AsString(), "no_ads");
    EXPECT_NE(receipt.Root()["signature"].AsString(), "");
}

TEST(SupportDesk, OpensWithThePlayersFieldsOnceStarted) {
    // One object serves as device, presenter and source of the fields, so `levels` shows what made
    // the whole way round.
    struct Desk : FrameworkDevice, ISupportPresenter, IIssueFieldsProvider {
        IssueFields CustomIssueFields() override { return {{"level", "12"}}; }
        void ShowSupport(SupportPage, const IssueFields& fields) override { levels.push_back(fields.At("level")); }
        Texts levels;
    } desk;
    ZSupportDesk& support = desk.framework.SupportDesk();
    support.Presenter().Set(desk.life, desk);
    support.IssueFieldsProvider().Set(desk.life, desk);
    // Before the start this opens nothing, which is why `levels` ends with one entry and not two.
    support.ShowFAQ();
    desk.Start();
    support.ShowConversation();
    EXPECT_EQ(desk.levels, Texts{"12"});
}

TEST(ProfanityFilter, RefusesListedWordsButNotNamesThatHoldThem) {
    FrameworkDevice device;
    device.Start();
    // A listed word inside a longer name passes, but an underscore or a digit beside it does not
    // hide it. Case is ignored and the 1 is read as an i; the trigger comes back in its plain
    // listed form.
    const std::pair<const char*, const char*> cases[] = {
        {"Cassandra", ""}, {"Dickens", ""}, {"Racer 455", ""}, {"big_ASS1", "ass"}, {"xB1tchx", "bitch"}};
    for (const auto& c : cases) {
        // The answer may take some frames; `Await` runs them and also checks that only one answer
        // comes.
        const auto answer = device.Await<ProfanityResponse>(
            [&](LifetimeRef life, auto done) { device.framework.ProfanityFilter().IsSafe(life, c.first, done); });
        EXPECT_EQ(answer.trigger, c.second) << c.first;
        EXPECT_EQ(answer.isSafe, answer.trigger.empty());
    }
}

TEST(SignIn, ThePlaceholderFailsDuringTheCall) {
    FrameworkDevice device;
    ZAuth& auth = device.framework.Auth();
    std::vector<AuthSignInResult> results;
    auth.OnSignInResult().Subscribe(device.life, [&](const auto&, auto result) { results.push_back(result); });
    // Without `Init` the call is turned down and raises no result, so `results` holds only the
    // later failure.
    EXPECT_FALSE(auth.SignIn(ZAuthSIWA::kServiceName));
    device.framework.AuthSIWA().Init();
    // True means that the attempt was made, not that it succeeded. The failure is raised before
    // the call returns, so no frame is needed to see it.
    EXPECT_TRUE(auth.SignIn(ZAuthSIWA::kServiceName));
    EXPECT_EQ(results, std::vector{AuthSignInResult::UnspecifiedFailure});
    EXPECT_FALSE(auth.IsSignedIn(ZAuthSIWA::kServiceName));
}

}  // namespace
}  // namespace Vantor
