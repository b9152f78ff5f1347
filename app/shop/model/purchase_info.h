#pragma once

#include <string>
#include <string_view>

#include "app/common/model/primitives.h"
#include "shared/money.h"

namespace Vantor {

/// A purchase as a store hands it over.
struct StoreReceipt {
    std::string store;
    std::string transactionId;
    std::string payload;

    static void Members(auto& member) {
        member("Store", &StoreReceipt::store);
        member("TransactionID", &StoreReceipt::transactionId);
        member("Payload", &StoreReceipt::payload);
    }
};

using AppleReceipt = StoreReceipt;
using GoogleReceipt = StoreReceipt;

struct GooglePayload {
    std::string json;
    std::string signature;

    static void Members(auto& member) {
        member("json", &GooglePayload::json);
        member("signature", &GooglePayload::signature);
    }
};

/// A purchase as the app records it.
struct PurchaseInfo {
    std::string purchaseId;  ///< the app's own: 32 random hexadecimal digits
    std::string productId;
    Money price;  ///< in `currency`
    std::string currency;
    std::string transactionId;
    std::string payload;
    bool restore = false;

    /// A purchase whose id is made of `guid`, which must be new.
    static PurchaseInfo Create(std::string_view guid, std::string productId, Money price, std::string currency);

    /// Throws `JsonError` when `payload` is not JSON.
    GooglePayload ReadGooglePayload() const;

    static void Members(auto& member) {
        member("purchaseId", &PurchaseInfo::purchaseId);
        member("productId", &PurchaseInfo::productId);
        member("price", &PurchaseInfo::price);
        member("currency", &PurchaseInfo::currency);
        member("transactionId", &PurchaseInfo::transactionId);
        member("payload", &PurchaseInfo::payload);
        member("restore", &PurchaseInfo::restore);
    }
};

}  // namespace Vantor
