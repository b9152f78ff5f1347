#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/framework/core/dispatch.h"
#include "app/framework/z_framework.h"
#include "shared/enum_names.h"
#include "shared/money.h"

namespace Vantor {

CARPOOL_ENUM(IAPProductType, Consumable, NonConsumable, Subscription);
CARPOOL_ENUM(TransactionType, Purchase, Restore);
CARPOOL_ENUM(PurchaseFailureType, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
             UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown, NonConsumableAlreadyPurchased,
             OrvelleIAPServerError, OldSubscriptionNotBought, NewSubscriptionNotAvailable);

struct ProductShopInfo {
    std::string productId;
    int priceInCents = 0;
};

struct ProductInfo {
    /// An empty store id is the app's own.
    ProductInfo(IAPProductType productType, const std::string& id, const std::string& androidID = {},
                const std::string& iOSId = {}, int priceInCents = 0);

    bool IsRestorable() const { return type != IAPProductType::Consumable; }

    IAPProductType type;
    std::string productId;
    ProductShopInfo androidConfig;
    ProductShopInfo iOSConfig;
};

struct PriceConversionData {
    std::string currencyToConvert;
    std::string currencyConverted;
    Money convertedCurrencyValue;
    double saveTime = 0;  ///< Unix seconds
};

struct PurchaseReceiptData {
    struct Receipt {
        std::string store;
        std::string transactionID;
        std::string payload;  ///< JSON with the texts "json" and "signature"

        static void Members(auto& member) {
            member("Store", &Receipt::store);
            member("TransactionID", &Receipt::transactionID);
            member("Payload", &Receipt::payload);
        }
    };

    Receipt receipt;
    std::string rawReceipt;
};

/// Shows what stands in for a store's payment sheet. The screen says that it is simulated and costs nothing.
class IStorePresenter {
public:
    virtual ~IStorePresenter() = default;
    /// Calls back once: with nothing when the player has paid, or else with why not. `title` is the store's, which
    /// may be a key of the game's texts.
    virtual void ShowPurchase(const std::string& title, const std::string& localizedPrice,
                              std::function<void(std::optional<PurchaseFailureType>)> onClosed) = 0;
    /// Says why the store took no payment, as a store's own sheet does, and calls back once when it is closed.
    virtual void ShowRefusal(PurchaseFailureType failure, std::function<void()> onClosed) = 0;
};

/// Sells through a local store, which offers what `PurchasesConfig` prices and remembers what can be restored.
class ZPurchases {
public:
    using SuccessEvent =
        Event<const ProductInfo&, TransactionType, const PriceConversionData&, const PurchaseReceiptData&>;

    explicit ZPurchases(ZFramework& framework) : framework_(framework) {}

    GuestSlot<IStorePresenter>& Presenter() { return presenter_; }

    /// The store is ready in the next frame, and says so after every call.
    void Init(const std::vector<ProductInfo>& products, bool replaceCurrentProducts);
    bool IsInitialized() const { return isInitialized_; }
    Event<>& OnInitialized() { return onInitialized_; }

    /// Ends in one of the two events. A product paid for and not yet finished is handed over again instead of being
    /// sold twice.
    void BuyProduct(const std::string& productId);
    /// The app has what it paid for: the store stops handing the transaction over. Until then it does so again
    /// after every `Init`, in this run or a later one.
    void FinishTransaction(const std::string& transactionId);
    /// The payment sheet is open.
    bool IsBuying() const { return buying_.Alive(); }
    void RestorePurchases();
    SuccessEvent& OnPurchaseSuccess() { return onPurchaseSuccess_; }
    Event<const ProductInfo&, PurchaseFailureType>& OnPurchaseFailure() { return onPurchaseFailure_; }

    /// 0 and the empty text for a product that the store does not know.
    Money GetPrice(const std::string& productId) const;
    std::string GetCurrencyCode(const std::string& productId) const;
    /// "$4.99", or "4.99 USD" in the ISO format.
    std::string GetLocalizedPrice(const std::string& productId, bool isoFormat = false) const;
    /// What the store calls the product: its title in `PurchasesConfig`, else the product id.
    std::string GetTitle(const std::string& productId) const;

    /// While set, the store does not answer `Init`.
    void SimulateUnreachable(bool unreachable) { unreachable_ = unreachable; }
    /// While set, every purchase fails so without being shown.
    void SimulateFailure(std::optional<PurchaseFailureType> failure) { simulatedFailure_ = failure; }
    /// The store's answer to a payment comes so many seconds after it, as a slow network's would.
    void SimulateDelay(double seconds) { answerDelay_ = seconds; }

private:
    const ProductInfo* FindProduct(const std::string& productId) const;
    const ProductShopInfo& ShopInfo(const ProductInfo& product) const;
    std::optional<Money> StorePrice(const std::string& productId) const;
    std::optional<PurchaseFailureType> Refusal(const std::string& productId) const;
    void Deliver(const ProductInfo& product, TransactionType transaction, const std::string& orderId);
    void DeliverUnfinished(const std::string& orderId);

    ZFramework& framework_;
    GuestSlot<IStorePresenter> presenter_;
    LifetimeRef buying_;  // the presenter's, while its sheet is open
    std::vector<ProductInfo> products_;
    bool isInitialized_ = false;
    bool unreachable_ = false;
    std::optional<PurchaseFailureType> simulatedFailure_;
    double answerDelay_ = 0;
    Event<> onInitialized_;
    SuccessEvent onPurchaseSuccess_;
    Event<const ProductInfo&, PurchaseFailureType> onPurchaseFailure_;
};

}  // namespace Vantor
