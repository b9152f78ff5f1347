/*
 * Models promotion offers, their schedule and the pairing of both while a promotion is on show. An
 * offer is at once a product with store ids and a pack of rewards, so the purchase code can buy it
 * through one base and grant it through the other. A calendar row refers to its offer by id, while
 * a `PromoEntity` holds the objects themselves.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/common/model/content/reward.h"
#include "app/shop/model/product_pack.h"

namespace Vantor {

CARPOOL_ENUM(PromoType, Default, StarterPack, RescuePack, AdsRemoveOffer);
CARPOOL_ENUM(PromoPopupType, Horizontal, Vertical, Coin, Rainbow, Generic, Double);

/// Reads an enumeration from a cell that designers may leave blank.
template <auto kWhenBlank>
struct BlankableName {
    // The template argument sets both the type of the value and what a blank cell gives.
    decltype(kWhenBlank) value = kWhenBlank;

    static BlankableName FromJson(const JsonReader& json);
};

using PromoTypeConverter = BlankableName<PromoType::Default>;
using PromoPopupTypeConverter = BlankableName<PromoPopupType::Generic>;

struct PromoOffer : ProductPack, RewardPack {
    PromoType type = PromoType::Default;
    std::string discountText;
    int minLevel = 0;
    int maxLevel = 0;
    bool showInPriceList = false;
    std::vector<int> arrangement;
    int capDaily = 0;
    // An offer made in code starts as `Horizontal`, whereas a blank cell reads as `Generic`.
    PromoPopupType popupType = PromoPopupType::Horizontal;
    std::string popupSkin;
    std::string popupIcon;
    std::string popupTitleText;
    std::string popupDescriptionText;

    std::string CustomTag() const override { return EnumName(type); }

    static void Members(auto& member) {
        ProductPack::Members(member);
        // Both bases have a `Members`, and each must be called for its fields to be part of the
        // row.
        RewardPack::Members(member);
        member("discountText", &PromoOffer::discountText);
        member("minLevel", &PromoOffer::minLevel);
        member("maxLevel", &PromoOffer::maxLevel);
        member("showInPriceList", &PromoOffer::showInPriceList);
        member("arrangement", &PromoOffer::arrangement);
        member("capDaily", &PromoOffer::capDaily);
        member("popupSkin", &PromoOffer::popupSkin);
        member("popupIcon", &PromoOffer::popupIcon);
        member("popupTitleText", &PromoOffer::popupTitleText);
        member("popupDescriptionText", &PromoOffer::popupDescriptionText);
        // The field is a plain `PromoType`, but it is read through the converter so that a blank
        // cell is accepted. The lambda takes the enumeration out of the wrapper.
        member("type",
               Jastrel::Shared::Property<PromoTypeConverter>(
                   &PromoOffer::type, [](PromoOffer& offer, auto read) { offer.type = read.value; }),
               kByName);
        member("popupType",
               Jastrel::Shared::Property<PromoPopupTypeConverter>(
                   &PromoOffer::popupType, [](PromoOffer& offer, auto read) { offer.popupType = read.value; }),
               kByName);
    }
};

struct PromoCalendar : CarStaticData {
    int promoOfferId = 0;
    std::int64_t startDate = 0;
    std::int64_t duration = 0;
    std::int64_t chosenStartTime = 0;  ///< set while the game runs, and not stored

    // A duration of 0 stands for no end, so check this before adding the duration to a start time.
    bool IsInfinite() const { return duration == 0; }

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("promoOfferId", &PromoCalendar::promoOfferId);
        member("startDate", &PromoCalendar::startDate);
        member("duration", &PromoCalendar::duration);
    }
};

/// A promotion on show: one scheduled offer, or a special one that has several offers and no calendar.
struct PromoEntity {
    std::vector<std::shared_ptr<PromoOffer>> offers;
    // Null for a special promotion, so test it before use.
    std::shared_ptr<PromoCalendar> calendar;

    /// The first offer; null when there is none.
    std::shared_ptr<PromoOffer> Offer() const { return offers.empty() ? nullptr : offers.front(); }
};

}  // namespace Vantor
