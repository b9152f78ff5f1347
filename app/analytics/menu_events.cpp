/*
 * Reports what happens on the map and in the shop, rating, promotion and information popups. The
 * methods fill an event head and send it, adding parameters in a lambda where the event needs
 * them. Several take the event's name from the caller, so one method covers opening, clicking and
 * closing the same window. Events whose head goes through WithFacebook are marked before Send
 * receives them.
 */
#include "app/analytics/analytics_helper.h"
#include "app/analytics/analytics_utilities.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/shop/contracts/i_ads_service.h"

namespace Vantor {

using namespace AnalyticsUtilities;

void AnalyticsHelper::MapButtonClicked(int level) {
    // The value is the player's star count on that level; the level number itself is not sent.
    Send({"pin_clicked", "map"}, [&](Builder& event) { event.Value(Peers().levelScores->GetPlayerStarCount(level)); });
}

void AnalyticsHelper::MapChestClicked() {
    Send({"chest_clicked", "map"}, [](Builder& event) {
        // Opening the chest changes nothing yet, so lives, coins and boosts go out as explicit
        // zero changes. MapRewardsClicked reports the rewards.
        event.Parameter("lives_change", 0).Parameter("coins_change", 0);
        AddBoostChange(event, BoostType::NONE, 0);
    });
}

void AnalyticsHelper::MapRewardsClicked(const std::vector<Reward>& rewards) {
    Send({"reward_granted", "map", "chest_reward"},
         [&](Builder& event) { AddRewardsToEventBuilderParameters(event, rewards); });
}

void AnalyticsHelper::ReviewEvent(std::string_view name, RatePopupType type) {
    // "moves_left" is a constant 0 here, not read from a game.
    Send({name, "gameplay", "rate_us", EnumName(type)}, [](Builder& event) { event.Parameter("moves_left", 0); });
}

void AnalyticsHelper::ChurnReturnPrizeGranted(const std::vector<Reward>& rewards) {
    Send(EventHead{"prize_granted", "map", "churn_return_popup"}.WithFacebook(),
         [&](Builder& event) { AddRewardChanges(event, Peers(), rewards); });
}

void AnalyticsHelper::ShopWindowEvent(std::string_view name) {
    ShopWindowEvent(name, CurrentSubScreen());
}

void AnalyticsHelper::ShopWindowEvent(std::string_view name, std::string_view st1) {
    Send({name, st1, "shop_window"}, [&](Builder& event) {
        // Leaves only the lambda: the event is still sent, just without "video_available". The
        // names are compared exactly, so "Open" would not count as "open".
        if (name != "open") return;
        event.Parameter("video_available", Peers().ads->IsActive(Placement::PriceList));
    });
}

void AnalyticsHelper::ShopSaleBonusEvent(const ExchangePack& pack) {
    // The head holds the name alone; the first segment is set later through ST1, together with the
    // bonus item and its amount.
    Send({"received"}, [&](Builder& event) {
        event.Parameter("sale_on_purchase", true)
            .Parameter("movement_reason_name", "bonus_item_on_purchase")
            .Parameter("item_id", GetDimItemId(pack.BonusType()))
            .ST1("sale")
            .Value(pack.saleBonusAmount);
    });
}

void AnalyticsHelper::OptionsMapEvent(std::string_view name) {
    Send({name, "bottom_bar", "options"});
}

void AnalyticsHelper::NewLevelsInfoPopup(std::string_view name) {
    Send(EventHead{name, "map", "info_popup", "new_levels"}.WithFacebook());
}

void AnalyticsHelper::NewLevelsUpdateClouds(std::string_view name) {
    Send(EventHead{name, "map", "update_clouds", "new_levels"}.WithFacebook());
}

void AnalyticsHelper::ChurnReturnPopup(std::string_view name) {
    Send(EventHead{name, "map", "churn_return_popup"}.WithFacebook());
}

void AnalyticsHelper::DisplayPopupToUnlockClicked(std::string_view popup, bool onMap) {
    // The joined name is a temporary that lasts until Send returns. A popup "boost" on the map
    // gives "boost_clicked" with "map".
    Send({std::string(popup) + "_clicked", onMap ? "map" : "gameplay"});
}

void AnalyticsHelper::FeatureUnlocked(std::string_view feature) {
    // The feature appears twice, inside the name and as a segment of its own: "boost" gives
    // "boost_unlocked" with the segment "boost".
    Send({std::string(feature) + "_unlocked", "map", feature, "tutorial"});
}

void AnalyticsHelper::ShowShop(std::string_view nameOfWindow) {
    // The window's name fills the last segment, which ShopWindowEvent leaves empty for its own
    // "open" events.
    Send({"open", "gameplay", "shop_window", nameOfWindow});
}

void AnalyticsHelper::SpecialOffer(std::string_view name, std::string_view source, const PromoOffer& product) {
    Send(EventHead{name, source, "special_offer", product.googleId}.WithFacebook());
}

void AnalyticsHelper::MultiplyCoinsEvent(std::string_view name) {
    Send({name, "map", "multiply_coins_popup"});
}

}  // namespace Vantor
