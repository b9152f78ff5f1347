/*
 * A whole shop is built here on a headless process, with the test playing the part of the payment
 * sheet. Buy starts a purchase, the store opens a sheet through ShowPurchase, and the callback
 * kept there waits until Answer pays or closes it. Buy's own callbacks then count how it ended.
 * ShopTest owns the data folder, and what one device leaves in it is what the next launch finds.
 * The constructor's order matters: framework and prices first, then the services, then the
 * content, and the player's state last.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "app/assets/resources_service.h"
#include "app/common/model/game_config.h"
#include "app/content/model/settings.h"
#include "app/foundation/time_service.h"
#include "app/framework/core/configs.h"
#include "app/framework/core/z_configs.h"
#include "app/framework/z_purchases.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/shop/creation.h"
#include "app/shop/purchase_service.h"
#include "app/shop/spending_services.h"
#include "app/shop/store_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/startup/www_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/platform/i_platform.h"
#include "tests/app/support/absent/absent_services.h"
#include "tests/app/support/analytics_services.h"
#include "tests/app/support/economy_services.h"
#include "tests/app/support/test_framework.h"

namespace Vantor {

/// A device that sells two coin packs and an offer at the store's prices: "coins_s" 4.99, "coins_l" 9.99 and
/// "offer" 2.99, in US dollars. It keeps its data in `folder`, so that a second one on it is the next launch.
struct ShopDevice : IStorePresenter {
    /// With `reachable` false, the store never starts.
    /// `addMore` adds services once the economy's are there, before the content and the state arrive.
    explicit ShopDevice(const std::filesystem::path& folder, const EditSettings& edit = {}, bool reachable = true,
                        const std::function<void(ICarServices&)>& addMore = {})
        : app(HeadlessOptions{.dataFolder = folder}) {
        // The store is reached through the framework, so this has to come before the lines that
        // set the store up.
        AddStartedFramework(app, services);
        Store().SimulateUnreachable(!reachable);
        // From here on the store's sheets come to this object, for as long as sheetLife lasts.
        Store().Presenter().Set(sheetLife, *this);
        // The keys are store ids. The packs sold below carry the same ids in googleId, which is
        // how a pack finds its price.
        services.Framework().Configs().GetConfig<PurchasesConfig>().ApplyJson(
            R"({"currencyCode":"USD","currencySymbol":"$","prices":{"coins_s":4.99,"coins_l":9.99,"offer":2.99}})");
        AddStateServices(services);
        services.Create<IWwwService, WwwService>(WwwService::Peers{.platform = services.Platform(),
                                                                   .rx = services.Rx(),
                                                                   .clock = services.Process().Clock(),
                                                                   .framework = Late<ZFramework>(services.Process())},
                                                 GameConfig::kHttpTimeout);
        if (services.Find<ResourcesService>() == nullptr) {
            services.Create<ResourcesService>(services.Platform().Resources());
        }
        AddInstantUpdateService(services);
        // Before the analytics, which would otherwise take the stand-ins.
        services
            .Create<IStoreService, StoreService>(services.Life(), services.SettingsService(), services.TimeService(),
                                                 services.Find<ICarViews>())
            .Init();
        purchases = &services.Create<IPurchaseService, PurchaseService>(services.Life(), PurchasePeersOf(services));
        services.Create<IPayerStatsService, PayerStatsService>(services.GameStateService());
        CreateCurrencyServices(services);
        AddAnalyticsServices(services);
        AddEconomyServices(services);
        // The services the economy needs are there by now, and no content has arrived yet, so a
        // test can still replace one of them.
        if (addMore) addMore(services);
        InstallBuiltInContent(services, [&](Settings& settings) {
            // Tests address these by index: CoinPack(0) is 1000 coins for 4.99, and CoinPack(1) is
            // 2500 for 9.99.
            settings.shopCoins = {Pack("coins_s", 1000), Pack("coins_l", 2500)};
            auto offer = std::make_shared<PromoOffer>();
            offer->id = 7;
            offer->googleId = "offer";
            offer->rewardTypes = {"COIN", "LIFE"};
            // The quantities pair with the types by index, so this offer gives 300 coins and 2
            // lives.
            offer->rewardQuantities = {300, 2};
            settings.promoOffer = Rows<PromoOffer>{offer};
            // Running last lets a test change the packs and the offer set above, or add to them.
            if (edit) edit(settings);
        });
        services.TimeService().Init();
        services.Currency().Init();
        services.GameStateService().Load();
        services.UpdateService().Load();
        // A payment left over from the launch before has to be granted by the time the constructor
        // returns, since tests read the coins right after it.
        app.driver.Step(2);
    }

    // The name and the sale fields keep their defaults, so a test that needs a sale sets them
    // itself.
    static std::shared_ptr<ExchangePack> Pack(const std::string& id, int quantity) {
        auto pack = std::make_shared<ExchangePack>();
        pack->googleId = id;
        pack->quantity = quantity;
        return pack;
    }

    // Nothing is answered here, so the purchase stays pending until the test calls the callback. A
    // further sheet replaces the one that is kept.
    void ShowPurchase(const std::string& title, const std::string&,
                      std::function<void(std::optional<PurchaseFailureType>)> onClosed) override {
        sheets.push_back(title);
        close = std::move(onClosed);
    }
    /// Read at once.
    void ShowRefusal(PurchaseFailureType, std::function<void()> onClosed) override { onClosed(); }

    /// Pays, or closes the sheet so.
    void Answer(std::optional<PurchaseFailureType> failure = std::nullopt) {
        // The assertion leaves the function when it fails, so an empty callback is never called.
        ASSERT_TRUE(close) << "no sheet is open";
        // The member is emptied before the call, so a sheet opened during the callback is kept,
        // and a second Answer without a new sheet fails above. With no failure given, the sheet
        // closes as paid.
        std::exchange(close, {})(failure);
        app.driver.Step(2);
    }

    /// Buys a pack of the content, and counts the callbacks.
    template <class Pack>
    void Buy(const Pack& pack) {
        // The callbacks hold a pointer to this device and count into it, which makes bought and
        // failed totals over its whole life.
        purchases->Buy(services.Life(), pack, [this] { ++bought; }, [this] { ++failed; });
    }

    // An index beyond the content's packs throws instead of reading past the end.
    const ExchangePack& CoinPack(int index) { return *Content().shopCoins->at(index); }
    const PromoOffer& Offer() { return *Content().promoOffer->front(); }
    Settings& Content() { return services.SettingsService().Content(); }
    GameState& State() { return services.GameStateService().GameState(); }
    int Coins() { return services.Coins().Coins(); }
    ZPurchases& Store() { return services.Framework().Purchases(); }

    // The services are built on this process, so it is declared before them and destroyed after
    // them.
    TestProcess app;
    TestServices services{app.process};
    IPurchaseService* purchases = nullptr;
    // Being declared after the services, it ends before they are destroyed.
    Lifetime sheetLife;
    std::function<void(std::optional<PurchaseFailureType>)> close;
    std::vector<std::string> sheets;
    int bought = 0;
    int failed = 0;
};

/// A folder of its own for each test, so that devices can be launched on it one after the other.
class ShopTest : public testing::Test {
protected:
    // The process id keeps test processes that run side by side apart. Removing the folder first
    // clears what a killed run with the same id may have left.
    ShopTest() : folder_(std::filesystem::temp_directory_path() / ("carpool-shop-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
    }
    // Devices held as members of a derived fixture are already destroyed when this runs, so none
    // is still using the folder.
    ~ShopTest() override { std::filesystem::remove_all(folder_); }

    // The caller must reset the previous device first. Assigning the new one over it would build
    // the second while the first is still open on the same folder.
    std::unique_ptr<ShopDevice> Launch(const EditSettings& edit = {}, bool reachable = true,
                                       const std::function<void(ICarServices&)>& addMore = {}) {
        return std::make_unique<ShopDevice>(folder_, edit, reachable, addMore);
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace Vantor
