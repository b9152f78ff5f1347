/*
 * Models what the shop sells for money and how a product is identified in the store of the device.
 * A `StoreFront` selects which of a pack's ids applies and what prefix it gets, and the resulting
 * key tells products apart. The configuration rows build on one another, each `Members` calling
 * its base's list before adding its own fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/common/model/content/kestrel_config.h"
#include "app/common/model/reward_type.h"

namespace Vantor {

/// The store that this device buys from. The editor counts as Google's.
struct StoreFront {
    // With `None` no store id applies, so the ids of every pack come out empty.
    enum class Kind { None, Google, Apple };

    Kind kind = Kind::Google;
    std::string bundleId;

    // Only Apple ids carry the bundle id, followed by a dot; for the other kinds the prefix is
    // empty.
    std::string GetStorePrefix() const { return kind == Kind::Apple ? bundleId + "." : ""; }
};

struct ProductPackKey {
    std::string shortStoreId;
    std::string storeId;
    std::string name;

    // The name takes part so that two products without an id for this store still differ.
    // `shortStoreId` is not compared. The offer watch relies on this equality to report a product
    // once.
    bool operator==(const ProductPackKey& other) const { return storeId == other.storeId && name == other.name; }
    std::string ToString() const { return "storeId: " + storeId + ", name: " + name; }
};

/// Something sold for money.
struct ProductPack : KestrelStaticData {
    std::string name;
    std::string googleId;
    std::string appleId;

    // The virtual members make the type polymorphic, which the `dynamic_cast` in the offer watch
    // needs to tell coin packs from promotion offers.
    virtual ~ProductPack() = default;
    virtual std::string CustomTag() const { return {}; }

    /// Both are empty when that store does not sell the product.
    std::string GetStoreId(const StoreFront& store) const;
    // The id as configured, without the store's prefix.
    std::string GetShortStoreId(const StoreFront& store) const;
    ProductPackKey UniqueKey(const StoreFront& store) const;

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("name", &ProductPack::name);
        member("googleId", &ProductPack::googleId);
        member("appleId", &ProductPack::appleId);
    }
};

/// A coin pack of the shop.
struct ExchangePack : ProductPack {
    static constexpr std::string_view kProductTypeShop = "shop";

    std::string asset;
    int position = 0;
    // The coins that the purchaser adds on a grant, apart from any sale bonus.
    int quantity = 0;
    bool isSaleActive = false;
    std::int64_t saleStartDate = 0;
    std::int64_t saleDuration = 0;
    bool saleTimerVisible = false;
    std::string saleRibbonText;
    std::string saleArtAsset;
    // Kept as text and converted by `BonusType`. When that gives `NONE`, the purchaser adds no
    // bonus.
    std::string saleBonusType;
    // Granted only when the shop is in sale mode at the moment of the grant.
    int saleBonusAmount = 0;

    std::string CustomTag() const override { return std::string(kProductTypeShop); }
    // Start and duration must share one unit: a start of 1000 and a duration of 500 end at 1500.
    std::int64_t SaleEndDate() const { return saleStartDate + saleDuration; }
    RewardType BonusType() const;

    static void Members(auto& member) {
        ProductPack::Members(member);
        member("asset", &ExchangePack::asset);
        member("position", &ExchangePack::position);
        member("quantity", &ExchangePack::quantity);
        member("isSaleActive", &ExchangePack::isSaleActive);
        member("saleStartDate", &ExchangePack::saleStartDate);
        member("saleDuration", &ExchangePack::saleDuration);
        member("saleTimerVisible", &ExchangePack::saleTimerVisible);
        member("saleRibbonText", &ExchangePack::saleRibbonText);
        member("saleArtAsset", &ExchangePack::saleArtAsset);
        member("saleBonusType", &ExchangePack::saleBonusType);
        member("saleBonusAmount", &ExchangePack::saleBonusAmount);
    }
};

CARPOOL_ENUM(PayerType, All, Payer, NonPayer);

/// A row of the shop that shows a promotion offer.
struct PricelistProduct : KestrelStaticData {
    int position = 0;
    int promoOfferId = 0;
    std::string discountText;
    PayerType target = PayerType::All;
    std::string titleText;
    int minLevel = 0;
    int maxLevel = 0;

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("position", &PricelistProduct::position);
        member("promoOfferId", &PricelistProduct::promoOfferId);
        member("discountText", &PricelistProduct::discountText);
        member("target", &PricelistProduct::target);
        member("titleText", &PricelistProduct::titleText);
        member("minLevel", &PricelistProduct::minLevel);
        member("maxLevel", &PricelistProduct::maxLevel);
    }
};

}  // namespace Vantor
