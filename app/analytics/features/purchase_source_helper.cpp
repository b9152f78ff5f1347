/*
 * Remembers what led the player to the shop and adds it to a purchase event as "purchase_source".
 * The setters record the latest cause, with its detail where there is one. `AddParameterIfShould`
 * turns it into text while the event is being built, and only while the shop is active.
 */
#include "app/analytics/features/purchase_source_helper.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

namespace {

const char* BoostSourceText(BoostType boostType) {
    switch (boostType) {
        case BoostType::JOKER: return "buy_boost_joker";
        case BoostType::CLOWN: return "buy_boost_clown";
        case BoostType::TOWTRUCK: return "buy_boost_sprayer";
        case BoostType::POLICE: return "buy_boost_police";
        // A boost with no text throws from inside the `Log::Catch` of `AddParameterIfShould`.
        default: throw std::out_of_range("boostType " + EnumName(boostType) + " is not for sale");
    }
}

const char* PromoSourceText(PromoType type) {
    switch (type) {
        case PromoType::RescuePack: return "rescue_pack";
        case PromoType::AdsRemoveOffer: return "ads_remove_offer";
        default: return "promo";
    }
}

}  // namespace

void PurchaseSourceHelper::SetShopActive(bool active) {
    shopActive_ = active;
    // Closing forgets the cause, so that it is not credited with a later purchase. Opening leaves
    // it alone, so a setter may be called before or after the shop opens.
    if (!active) source_ = Source::Default;
}

void PurchaseSourceHelper::SetMoves(int paidContinuesUsed) {
    source_ = Source::Moves;
    paidContinuesUsed_ = paidContinuesUsed;
}

void PurchaseSourceHelper::SetBoost(BoostType boostType) {
    source_ = Source::Boost;
    boostType_ = boostType;
}

void PurchaseSourceHelper::SetPromo(PromoType type) {
    source_ = Source::Promo;
    promoType_ = type;
}

void PurchaseSourceHelper::AddParameterIfShould() {
    if (!shopActive_) return;
    Log::Catch("Naming a purchase's source", [&] { SharedBuilder().Parameter("purchase_source", SourceText()); });
}

std::string PurchaseSourceHelper::SourceText() const {
    switch (source_) {
        case Source::Moves:
            // The pack index counts from 0 and the text from 1, padded to two digits: index 0
            // gives "buy_moves_01", index 11 "buy_moves_12".
            return fmt::format("buy_moves_{:02}", Peers().settings->GetContinuesPackIndex(paidContinuesUsed_) + 1);
        case Source::Boost: return BoostSourceText(boostType_);
        case Source::Lives: return "buy_lives";
        case Source::Coins: return "buy_coins";
        case Source::Spin: return "buy_spin";
        case Source::Energy: return "buy_energy";
        case Source::Promo: return PromoSourceText(promoType_);
        default: return "shop_icon_click";
    }
}

}  // namespace Vantor
