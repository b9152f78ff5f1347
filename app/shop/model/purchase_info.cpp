/*
 * Starts a purchase record from an id and a price, and parses its payload on demand.
 */
#include "app/shop/model/purchase_info.h"

#include "shared/storage/json.h"

namespace Vantor {

PurchaseInfo PurchaseInfo::Create(std::string_view guid, std::string productId, Money price, std::string currency) {
    PurchaseInfo info;
    // Dashes go and letters become lower case: `3F2A-9B` gives `3f2a9b`.
    info.purchaseId = ToLower(ReplaceAll(guid, "-", ""));
    info.productId = std::move(productId);
    info.price = price;
    info.currency = std::move(currency);
    return info;
}

GooglePayload PurchaseInfo::ReadGooglePayload() const {
    return JSON::Parse<GooglePayload>(payload, {}, "purchase payload");
}

}  // namespace Vantor
