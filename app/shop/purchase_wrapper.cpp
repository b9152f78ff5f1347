/*
 * Translates between the game's purchase code and the framework's store. Init connects the store's
 * events and registers the products; after that, Buy only sends a request, and its outcome arrives
 * through the success or failure event. The caller ends a successful transaction with
 * FinishTransaction.
 */
#include "app/shop/purchase_wrapper.h"

#include "app/foundation/contracts/i_application.h"
#include "app/framework/z_purchases.h"
#include "shared/list.h"

namespace Vantor {

namespace {

constexpr char kBundleId[] = "com.vantor.carpool";

}  // namespace

// Chooses which set of product ids applies. The editor uses the Google ids, so packs have ids
// there as on Android; other platforms get the kind None.
StoreFront StoreFrontOf(const IApplication& app) {
    switch (app.Platform()) {
        case RuntimePlatform::IPhone: return {StoreFront::Kind::Apple, kBundleId};
        case RuntimePlatform::Android:
        case RuntimePlatform::Editor: return {StoreFront::Kind::Google, kBundleId};
        default: return {StoreFront::Kind::None, kBundleId};
    }
}

// Call it once: every call adds another set of subscriptions, and each store event would then be
// passed on twice.
void PurchaseWrapper::Init(std::vector<std::string> productsIds, Callback onInitialized) {
    onInitialized_ = std::move(onInitialized);
    store_.OnPurchaseSuccess().Subscribe(
        lifetime_, [this](const ProductInfo& product, TransactionType transaction, const PriceConversionData&,
                          const PurchaseReceiptData& receipt) {
            // The transaction id goes along because FinishTransaction needs it later. The restore
            // flag tells a returned purchase from a new one.
            onPurchaseSuccess_.Invoke({product.productId, receipt.receipt.transactionID, receipt.receipt.payload,
                                       transaction == TransactionType::Restore});
        });
    store_.OnPurchaseFailure().Subscribe(lifetime_, [this](const ProductInfo& product, PurchaseFailureType reason) {
        onPurchaseFailed_.Invoke({product.productId, reason});
    });
    store_.OnInitialized().Subscribe(lifetime_, [this] {
        if (onInitialized_) onInitialized_();
    });

    std::vector<ProductInfo> products;
    for (const std::string& id : productsIds) {
        // Each id is registered once, even if the caller's list repeats it.
        if (List::Find(products, [&](const ProductInfo& known) { return known.productId == id; }) == nullptr) {
            // Every product is a consumable, so the same pack can be bought again.
            products.emplace_back(IAPProductType::Consumable, id);
        }
    }
    // Comes after the subscriptions, so that events raised during the store's start are heard.
    store_.Init(products, true);
}

bool PurchaseWrapper::IsInitialized() const {
    return store_.IsInitialized();
}

void PurchaseWrapper::Buy(const std::string& id) {
    store_.BuyProduct(id);
}

void PurchaseWrapper::FinishTransaction(const std::string& transactionId) {
    store_.FinishTransaction(transactionId);
}

// Price and currency are read from the store at this moment, not from the backup; the caller
// supplies the purchase id.
PurchaseInfo PurchaseWrapper::GetProductInfo(const std::string& id, std::string_view guid) const {
    return PurchaseInfo::Create(guid, id, store_.GetPrice(id), store_.GetCurrencyCode(id));
}

std::string PurchaseWrapper::GetLocalizedPrice(const std::string& id) const {
    return store_.GetLocalizedPrice(id, false);
}

Money PurchaseWrapper::GetPrice(const std::string& id) const {
    return store_.GetPrice(id);
}

}  // namespace Vantor
