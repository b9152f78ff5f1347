#pragma once

#include <string>
#include <vector>

#include "app/common/contracts/i_application_services.h"
#include "app/shop/model/product_pack.h"
#include "app/shop/model/purchase_info.h"
#include "app/state/contracts/i_player_prefs_service.h"
#include "app/ui/contracts/i_view.h"
#include "shared/money.h"

namespace Vantor {

class ZPurchases;
enum class PurchaseFailureType;

/// The store that this device buys from.
StoreFront StoreFrontOf(const IApplication& app);

/// A finished transaction, as the store reported it.
struct PurchaseSuccessInfo {
    std::string id;  ///< the store's product id
    std::string transactionId;
    std::string payload;
    bool restore = false;
};

struct PurchaseFailInfo {
    std::string id;
    PurchaseFailureType reason;
};

/// Between the game and the framework's store: product ids in, the game's own records out. It listens until its
/// lifetime ends, so that the container of a restarted game no longer hears the store.
class PurchaseWrapper {
public:
    PurchaseWrapper(LifetimeRef lifetime, ZPurchases& store) : lifetime_(lifetime), store_(store) {}

    Event<const PurchaseSuccessInfo&>& OnPurchaseSuccess() { return onPurchaseSuccess_; }
    Event<const PurchaseFailInfo&>& OnPurchaseFailed() { return onPurchaseFailed_; }

    /// Registers the products once; `onInitialized` runs each time the store says that it is ready.
    void Init(std::vector<std::string> productsIds, Callback onInitialized);
    bool IsInitialized() const;

    void Buy(const std::string& id);
    /// The goods of that transaction are granted and saved: the store may forget it.
    void FinishTransaction(const std::string& transactionId);

    /// With a new purchase id each time.
    PurchaseInfo GetProductInfo(const std::string& id, std::string_view guid) const;
    std::string GetLocalizedPrice(const std::string& id) const;
    Money GetPrice(const std::string& id) const;

private:
    Lifetime lifetime_;
    ZPurchases& store_;
    Callback onInitialized_;
    Event<const PurchaseSuccessInfo&> onPurchaseSuccess_;
    Event<const PurchaseFailInfo&> onPurchaseFailed_;
};

/// The last price text that the store gave for each product, so that a price shows before the store is ready.
class PricesBackup {
public:
    explicit PricesBackup(IPlayerPrefsService& prefs) : prefs_(prefs) {}

    bool HasPrice(const std::string& id) const { return prefs_.HasKey(Key(id)); }
    std::string GetPackPrice(const std::string& id) const { return prefs_.GetString(Key(id)); }
    void SavePrice(const std::string& id, const std::string& price) { prefs_.SaveString(Key(id), price); }

private:
    static std::string Key(const std::string& id) { return "PriceBackup_" + id; }

    IPlayerPrefsService& prefs_;
};

}  // namespace Vantor
