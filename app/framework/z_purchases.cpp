/*
 * Plays the part of a store: it keeps the product list, opens a simulated payment sheet and
 * reports each purchase through the success or failure event. A payment is first written to the
 * key-value store as an unfinished transaction and then delivered from there, so it can be
 * delivered again until FinishTransaction removes it. Restorable products also leave an ownership
 * record, which RestorePurchases reads and Refusal checks. Prices, titles and the currency come
 * from PurchasesConfig under the platform's shop id, while the stored records use the app's own
 * product id.
 */
#include "app/framework/z_purchases.h"

#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_log.h"
#include "engine/platform/i_platform.h"
#include "engine/text/numbers.h"
#include "shared/encoding.h"
#include "shared/list.h"
#include "shared/storage/json.h"

namespace Vantor {

namespace {

constexpr std::string_view kPrefix = "ZPurchases";

/// Holds the order id of a product that is owned for good.
std::string OwnedKey(const std::string& productId) {
    return "ZEBStoreOwned_" + productId;
}

/// Holds the product of a transaction that was paid and that the app has not finished.
constexpr std::string_view kUnfinishedPrefix = "ZEBStoreUnfinished_";

std::string UnfinishedKey(const std::string& orderId) {
    return std::string(kUnfinishedPrefix) + orderId;
}

// Divides as Money, not as integers, so 499 gives 4.99 and not 4.
Money FromCents(int cents) {
    return Money(cents) / Money(100);
}

PurchaseReceiptData MakeReceipt(const std::string& shopId, const std::string& orderId, std::int64_t time) {
    JsonWriter order;
    order.BeginObject().Key("orderId").String(orderId).Key("productId").String(shopId);
    order.Key("purchaseTime").Integer(time).Key("purchaseState").Integer(0).EndObject();
    // Nothing was paid, so there is nothing to prove: the signature is a plain digest.
    const OrderedMap<std::string, std::string> payload{{"json", order.Text()},
                                                       {"signature", GetSha256Hash(order.Text())}};
    // The JSON is nested as text: the raw receipt holds the payload as a string, and the payload
    // holds the order as a string, so a reader has to parse once for each layer.
    const PurchaseReceiptData::Receipt receipt{"Simulated", orderId, JSON::Stringify(payload)};
    return {receipt, JSON::Stringify(receipt)};
}

}  // namespace

ProductInfo::ProductInfo(IAPProductType productType, const std::string& id, const std::string& androidID,
                         const std::string& iOSId, int priceInCents)
    : type(productType),
      productId(id),
      androidConfig{androidID.empty() ? id : androidID, priceInCents},
      iOSConfig{iOSId.empty() ? id : iOSId, priceInCents} {}

void ZPurchases::Init(const std::vector<ProductInfo>& products, bool replaceCurrentProducts) {
    if (framework_.Configs().HasConfig<PurchasesConfig>()) {
        // Products are taken only while the configuration exists. GetTitle and StorePrice rely on
        // this: they read the configuration only after finding a product.
        if (replaceCurrentProducts) products_.clear();
        for (const ProductInfo& product : products) {
            // The first entry with an id wins; a later duplicate is dropped, even if its price
            // differs.
            if (FindProduct(product.productId) == nullptr) products_.push_back(product);
        }
    } else {
        framework_.Logger().Warning(kPrefix, "Unable to apply products. Missing purchases config.");
    }
    // Runs even without a configuration, so the store still becomes ready, with whatever products
    // it had before.
    framework_.After(framework_.Life(), 0, [this] {
        // Read when the callback runs, so a change made between Init and the next update still
        // counts.
        if (unreachable_) return;
        isInitialized_ = true;
        onInitialized_.Invoke();
        // As a real store does, once the app listens again.
        for (const std::string& key : framework_.Platform().Store().Keys()) {
            if (key.starts_with(kUnfinishedPrefix)) DeliverUnfinished(key.substr(kUnfinishedPrefix.size()));
        }
    });
}

void ZPurchases::BuyProduct(const std::string& productId) {
    const ProductInfo* known = FindProduct(productId);
    // A copy, because FindProduct points into products_, which a later Init may clear or
    // reallocate while the sheet is open. An unknown id still gets a product here, so that the
    // failure event has something to carry.
    const ProductInfo product = known != nullptr ? *known : ProductInfo(IAPProductType::Consumable, productId);
    if (const auto refusal = Refusal(productId)) return onPurchaseFailure_.Invoke(product, *refusal);
    if (simulatedFailure_) {
        // A store tells the player itself why it took no payment, and answers once that is read.
        buying_ = presenter_.Life();
        presenter_.Get()->ShowRefusal(*simulatedFailure_,
                                      framework_.Life().Guard([this, product, failure = *simulatedFailure_] {
                                          // Cleared before the event, so a listener may start
                                          // another purchase at once.
                                          buying_ = {};
                                          onPurchaseFailure_.Invoke(product, failure);
                                      }));
        return;
    }
    IKeyValueStore& store = framework_.Platform().Store();
    for (const std::string& key : store.Keys()) {
        // An earlier payment for this product that is still unfinished is delivered under its old
        // order id, and no sheet opens.
        if (key.starts_with(kUnfinishedPrefix) && store.Find(key) == productId) {
            return Deliver(product, TransactionType::Purchase, key.substr(kUnfinishedPrefix.size()));
        }
    }

    const auto onClosed = [this, product](std::optional<PurchaseFailureType> failure) {
        buying_ = {};
        if (failure) return onPurchaseFailure_.Invoke(product, *failure);
        const std::string orderId = "SIM." + framework_.Platform().Random().Guid();
        IKeyValueStore& store = framework_.Platform().Store();
        // Consumables get no ownership record, so they can be bought again and are not restored.
        if (product.IsRestorable()) store.SetString(OwnedKey(product.productId), orderId);
        // Paid is paid: from here on a kill or a restart only postpones the answer.
        store.SetString(UnfinishedKey(orderId), product.productId);
        // Both records are committed before anything is delivered, since a listener may finish the
        // transaction during the delivery.
        store.Commit();
        if (answerDelay_ <= 0) return DeliverUnfinished(orderId);
        // Only the order id is kept for later. DeliverUnfinished looks the record up again, so a
        // transaction finished during the delay is not delivered a second time.
        framework_.After(framework_.Life(), answerDelay_, [this, orderId] { DeliverUnfinished(orderId); });
    };
    buying_ = presenter_.Life();
    presenter_.Get()->ShowPurchase(GetTitle(productId), GetLocalizedPrice(productId),
                                   framework_.Life().Guard(onClosed));
}

void ZPurchases::RestorePurchases() {
    if (!isInitialized_) return framework_.Logger().Warning(kPrefix, "RestorePurchases FAIL. Not initialized.");
    // Walks a copy, since a success listener may call Init and change products_ during the loop.
    for (const ProductInfo& product : std::vector(products_)) {
        const std::optional<std::string> orderId = framework_.Platform().Store().Find(OwnedKey(product.productId));
        if (orderId) Deliver(product, TransactionType::Restore, *orderId);
    }
}

void ZPurchases::FinishTransaction(const std::string& transactionId) {
    // The ownership record stays, so a restorable product can still be restored after its
    // transaction is finished.
    framework_.Platform().Store().Remove(UnfinishedKey(transactionId));
}

void ZPurchases::DeliverUnfinished(const std::string& orderId) {
    const std::optional<std::string> productId = framework_.Platform().Store().Find(UnfinishedKey(orderId));
    if (!productId) return;  // finished meanwhile
    const ProductInfo* known = FindProduct(*productId);
    // A paid product that is no longer listed is still handed over, as a consumable whose shop id
    // is its own id. It has no store price then, so the price data carries an empty currency.
    Deliver(known != nullptr ? *known : ProductInfo(IAPProductType::Consumable, *productId), TransactionType::Purchase,
            orderId);
}

Money ZPurchases::GetPrice(const std::string& productId) const {
    return StorePrice(productId).value_or(Money());
}

std::string ZPurchases::GetCurrencyCode(const std::string& productId) const {
    return StorePrice(productId) ? framework_.Configs().GetConfig<PurchasesConfig>().currencyCode : "";
}

std::string ZPurchases::GetLocalizedPrice(const std::string& productId, bool isoFormat) const {
    // A store writes its prices as the device's language does.
    const std::string& language = framework_.Platform().Device().Facts().language;
    const std::optional<Money> price = StorePrice(productId);
    // Without a store price, the one built into the product is shown in US dollars: 499 cents give
    // 4.99, and an unknown product gives 0.00.
    if (!price) {
        const ProductInfo* product = FindProduct(productId);
        return Engine::FormatPrice(FromCents(product != nullptr ? ShopInfo(*product).priceInCents : 0).ToString(2),
                                   "USD", language);
    }
    const auto& config = framework_.Configs().GetConfig<PurchasesConfig>();
    const std::string amount = price->Rounded(2).ToString(2);
    return isoFormat ? amount + " " + config.currencyCode : Engine::FormatPrice(amount, config.currencyCode, language);
}

std::string ZPurchases::GetTitle(const std::string& productId) const {
    const ProductInfo* product = FindProduct(productId);
    const std::string* title =
        product != nullptr ? framework_.Configs().GetConfig<PurchasesConfig>().titles.Find(ShopInfo(*product).productId)
                           : nullptr;
    return title != nullptr ? *title : productId;
}

const ProductInfo* ZPurchases::FindProduct(const std::string& productId) const {
    return List::Find(products_, [&](const ProductInfo& product) { return product.productId == productId; });
}

const ProductShopInfo& ZPurchases::ShopInfo(const ProductInfo& product) const {
    // Every platform other than the iPhone uses the Android entry.
    const bool isApple = framework_.Platform().Device().Facts().platform == RuntimePlatform::IPhone;
    return isApple ? product.iOSConfig : product.androidConfig;
}

std::optional<Money> ZPurchases::StorePrice(const std::string& productId) const {
    const ProductInfo* product = FindProduct(productId);
    // Nothing has a price until the store is ready, which is also why the price getters give their
    // empty values before then.
    if (!isInitialized_ || product == nullptr) return std::nullopt;
    const Money* price = framework_.Configs().GetConfig<PurchasesConfig>().prices.Find(ShopInfo(*product).productId);
    return price != nullptr ? std::optional(*price) : std::nullopt;
}

std::optional<PurchaseFailureType> ZPurchases::Refusal(const std::string& productId) const {
    using enum PurchaseFailureType;
    const auto warn = [this](const std::string& message, PurchaseFailureType failure) {
        framework_.Logger().Warning(kPrefix, message);
        return failure;
    };
    // The order decides which reason the player's app hears: a store that is not ready comes
    // before an unknown product, and an open sheet before an owned one.
    if (!isInitialized_) return warn("BuyProduct FAIL. Not initialized.", PurchasingUnavailable);
    if (FindProduct(productId) == nullptr) return warn("BuyProduct FAIL. ProductInfo is null", ProductUnavailable);
    if (!StorePrice(productId)) {
        return warn(
            "BuyProduct: FAIL. Not purchasing product, either is not found or is not available for purchase. "
            "Product: " +
                productId,
            ProductUnavailable);
    }
    // Tied to the presenter's lifetime, so a presenter that goes away with its sheet open does not
    // block later purchases.
    if (buying_.Alive()) return ExistingPurchasePending;
    if (framework_.Platform().Store().Has(OwnedKey(productId))) return NonConsumableAlreadyPurchased;
    if (presenter_.Get() == nullptr) return PurchasingUnavailable;
    return std::nullopt;
}

// The store has one currency, so the conversion changes nothing.
void ZPurchases::Deliver(const ProductInfo& product, TransactionType transaction, const std::string& orderId) {
    const std::int64_t now = framework_.Platform().Clock().UtcMilliseconds();
    const std::string currency = GetCurrencyCode(product.productId);
    // The same moment stamps both records, but in different units: the receipt keeps milliseconds,
    // while the price data gets seconds, so 1500 becomes 1.5.
    const PriceConversionData price{currency, currency, GetPrice(product.productId), static_cast<double>(now) / 1000};
    onPurchaseSuccess_.Invoke(product, transaction, price, MakeReceipt(ShopInfo(product).productId, orderId, now));
}

}  // namespace Vantor
