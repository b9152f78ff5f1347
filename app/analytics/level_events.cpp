/*
 * Builds the events for what happens around a level: its start, options and summary windows, the
 * offers when moves run out, and the use and purchase of boosts. Each method passes Send a head
 * with the event's name and categories, mostly with a lambda that adds the parameters. Helpers in
 * the unnamed namespace add what several events share. The running game is fetched while an event
 * is being filled and is handed on as a pointer that may be null. Target, ambulance and boost
 * tutorials are passed on to tutorial_.
 */
#include <fmt/format.h>

#include "app/analytics/analytics_helper.h"
#include "app/analytics/analytics_utilities.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_currency_service.h"
#include "app/shop/contracts/i_promo_service.h"
#include "gameplay/level/game_settings.h"

namespace Vantor {

using namespace AnalyticsUtilities;

namespace {

// A missing ads service reads as no offer, so callers need no check of their own.
bool CanOfferStartMoves(const AnalyticsPeers& peers) {
    const auto* ads = peers.ads.Find();
    return ads != nullptr && ads->CanShow(Placement::StartLevelMoves);
}

// Takes the price as a positive number and sends it negated, so 900 coins spent become a
// coins_change of -900. The caller decides which price counts.
void AddPackChanges(IAgregateEventBuilder& event, const AnalyticsPeers& peers, const ContinuesPack& pack,
                    int coinsSpent) {
    // Only an extended pack holds rewards; for a plain one the cast gives null and an empty reward
    // list is reported.
    const auto* extended = dynamic_cast<const ExtendedContinuesPack*>(&pack);
    AddRewardChanges(event, peers, extended != nullptr ? peers.rewards->GetRewards(*extended) : std::vector<Reward>());
    event.Parameter("coins_change", -coinsSpent);
}

// With nothing to lose the parameter is left off, not sent as 0.
void AddStake(IAgregateEventBuilder& event, int progressToLose) {
    if (progressToLose > 0) AddLoseProgressEventParameter(event, progressToLose);
}

// Adds the store name only when there is a level-lost promotion and it has an offer; otherwise the
// event stays as it was.
void AddRescueOffer(IAgregateEventBuilder& event, const AnalyticsPeers& peers) {
    const auto entity = peers.promotions->LevelLostPromoManager().PromoEntity();
    if (entity && entity->Offer()) AddIapName(event, StoreIdOf(*entity->Offer()));
}

// Picks the screen category of a boost event. Boosts from an ad are filed under the level's goals,
// or under the boost's own name when the goals are empty. The remaining sources skip the goals and
// use the boost's name directly.
std::string UsedBoostScreen(const AnalyticsPeers& peers, BoostSource source, BoostType boostType) {
    if (source == BoostSource::Default || source == BoostSource::Garage) return "NONE";
    const std::string goals = source == BoostSource::Ad ? GoalIds(peers) : "";
    return goals.empty() ? EnumName(boostType) : goals;
}

}  // namespace

void AnalyticsHelper::StartLevelWindowEvent(std::string_view name, const LevelStartEventData& data) {
    // Only the default source counts as a click; a window opened from another source is reported
    // as "auto".
    const bool byTap = data.levelStartSource == LevelStartSource::Default;
    Send({name, "map", "level_window", byTap ? "click" : "auto"}, [&](Builder& event) {
        event.Value(data.stars)
            .Parameter("video_available", CanOfferStartMoves(Peers()))
            .Parameter("level", data.boardPosition)
            .Parameter("level_id", data.boardId)
            .Parameter("game_type", data.gameType);
    });
}

void AnalyticsHelper::RetryWindowEvent(std::string_view name, const LevelStartEventData&) {
    // The third category depends on whether an ad can be shown, so the lambda sets it and the head
    // leaves it out.
    Send({name, "gameplay", "no_moves"},
         [&](Builder& event) { event.ST3(CanOfferStartMoves(Peers()) ? "retry_ad" : "retry"); });
}

void AnalyticsHelper::NextLevelSummaryScreenWon() {
    Send({"next_level", "gameplay", "summary", "win"});
}

void AnalyticsHelper::CloseSummaryScreenWon() {
    Send({"close", "gameplay", "summary", "win"});
}

void AnalyticsHelper::CloseSummaryScreenLose() {
    Send({"close", "gameplay", "summary", "lose"});
}

void AnalyticsHelper::OptionsGameplayEvent(std::string_view name) {
    Send({name, "gameplay", "options"}, [&](Builder& event) {
        const auto game = RunningGame(Peers());
        AddScore(event, game.get());
        event.Parameter("endlessLevel", NextEndlessLevel(Peers()));
        // Only a retry or a terminate ends with the moves left, the seed and the version; other
        // options events stop here.
        if (name != "retry" && name != "terminate") return;
        AddMovesLeft(event, game.get());
        AddSeedAndVersion(event, game.get());
    });
}

void AnalyticsHelper::NoMovesWindowEvent(std::string_view name, std::string_view noMovesType, int packCost,
                                         int progressToLose) {
    Send({name, "gameplay", "no_moves", noMovesType}, [&](Builder& event) {
        // Value returns the builder, so the price and the stake end up on the same event.
        AddStake(event.Value(packCost), progressToLose);
        AddRescueOffer(event, Peers());
    });
}

void AnalyticsHelper::CloseNoMovesWindow() {
    Send({"close", "gameplay", "no_moves", "lose"},
         [&](Builder& event) { event.Parameter("endlessLevel", NextEndlessLevel(Peers())); });
}

void AnalyticsHelper::OfferSelectedNoMovesWindow(std::string_view offer) {
    // The offer becomes part of the event name: "extra" gives "offer_extra_selected".
    Send({fmt::format("offer_{}_selected", offer), "gameplay", "no_moves", "lose"},
         [&](Builder& event) { AddSeedAndVersion(event, RunningGame(Peers()).get()); });
}

void AnalyticsHelper::PackBought(const ContinuesPack& pack) {
    Send({fmt::format("offer_{}_purchase", pack.id), "gameplay", "no_moves", "lose"}, [&](Builder& event) {
        // Charges the price from Cost(), whereas ContinuesPackBought reports the base price in the
        // cost field. The two can differ for an extended pack, so they are not interchangeable.
        AddPackChanges(event, Peers(), pack, pack.Cost());
        // The count is fixed at 0 because this window belongs to a game that has run out of moves.
        event.Value(pack.Cost()).Parameter("moves_left", 0);
        AddSeedAndVersion(event, RunningGame(Peers()).get());
        AddRules(Peers(), event);
    });
}

void AnalyticsHelper::ContinuesPackBought(const ContinuesPack& pack, int packIndex, std::string_view noMovesType,
                                          int progressToLose) {
    Send({"offer_purchased", "gameplay", "no_moves", noMovesType}, [&](Builder& event) {
        // The reports of the new flow count a pack at its base cost, also where its extended cost was paid.
        AddPackChanges(event.Value(packIndex), Peers(), pack, pack.cost);
        AddStake(event, progressToLose);
        AddRescueOffer(event, Peers());
    });
}

// Marks the attempt only, without price or rewards; those come with RescuePackPurchaseSuccess.
void AnalyticsHelper::RescuePackPurchaseAttempt(std::string_view noMovesType, int progressToLose,
                                                const PromoOffer& offer) {
    Send({"rescue_pack_attempt", "gameplay", "no_moves", noMovesType}, [&](Builder& event) {
        AddIapName(event, StoreIdOf(offer));
        AddStake(event, progressToLose);
    });
}

void AnalyticsHelper::RescuePackPurchaseSuccess(std::string_view noMovesType, int progressToLose,
                                                const std::vector<Reward>& rewards, const PromoOffer& offer) {
    Send({"rescue_pack_purchase", "gameplay", "no_moves", noMovesType}, [&](Builder& event) {
        const std::string id = StoreIdOf(offer);
        const ZPurchases& store = Peers().process.Framework().Purchases();
        AddIapName(event, id);
        AddStake(event, progressToLose);
        // The store gives the price in the player's own currency, so it is converted to US cents
        // to make the values comparable between countries.
        event.Value(Peers().currency->ConvertToUsdCents(store.GetPrice(id), store.GetCurrencyCode(id)));
        AddRewardChanges(event, Peers(), rewards);
    });
}

void AnalyticsHelper::BoostPopupEvent(std::string_view name, BoostType boostType) {
    Send({name, "gameplay", EnumName(boostType), "boost_window"}, [&](Builder& event) {
        const auto game = RunningGame(Peers());
        AddMovesLeft(event, game.get());
        AddScore(event, game.get());
        AddSeedAndVersion(event, game.get());
    });
}

void AnalyticsHelper::BoostPopupBuyEvent(BoostType boostType, int cost, int quantity) {
    Send({"buy", "gameplay", EnumName(boostType), "boost_window"}, [&](Builder& event) {
        const auto game = RunningGame(Peers());
        // Coins go down and the stock goes up: 3 boosts for 900 coins send -900 here and +3
        // through AddBoostChange.
        event.Parameter("coins_change", -cost);
        AddMovesLeft(event, game.get());
        AddSeedAndVersion(event, game.get());
        AddRules(Peers(), event);
        AddBoostChange(event, boostType, quantity);
    });
}

void AnalyticsHelper::BoostUnlockEvent(BoostType boostType) {
    // The amount is fixed here and not passed in by the caller, so a change to the size of the
    // gift has to be made here as well.
    constexpr int kGift = 3;
    Send({"tutorial_granted", "gameplay", EnumName(boostType), "boost"},
         [&](Builder& event) { AddBoostChange(event, boostType, kGift); });
}

void AnalyticsHelper::HandleBoostUsedEvent(BoostUseEventType eventType, BoostSource source, BoostType boostType,
                                           int quantity, std::string_view boardRules) {
    // Win streak boosts are handed to the streak service and send no event from here; without that
    // service they are not reported.
    if (source == BoostSource::WinStreak) {
        if (auto* streak = Peers().winStreak.Find()) streak->BoosterUsed(EnumName(boostType));
        return;
    }
    const bool isUse = eventType == BoostUseEventType::Use;
    // Worked out before Send because the head needs it, while the game's values are read inside
    // the lambda.
    const std::string screen = UsedBoostScreen(Peers(), source, boostType);
    const std::string_view detail = source == BoostSource::Ad ? "ad_police" : "boost";
    Send({isUse ? "use" : "tutorial_granted", "gameplay", screen, detail}, [&](Builder& event) {
        const auto game = RunningGame(Peers());
        AddMovesLeft(event, game.get());
        AddScore(event, game.get());
        event.Parameter("booster_source", source);
        if (isUse) event.Parameter("rules", boardRules);
        // A tutorial's boost is reported without a change in stock. Other sources send the
        // quantity negated, so using 2 boosts gives -2.
        if (source != BoostSource::Tutorial) AddBoostChange(event, boostType, -quantity);
        if (isUse) AddSeedAndVersion(event, game.get());
    });
}

void AnalyticsHelper::FirstTutorialStepDisplay(int step) {
    Send({fmt::format("step_{}_displayed", step), "gameplay", "empty", "tutorial"},
         [&](Builder& event) { AddMovesLeft(event, RunningGame(Peers()).get()); });
}

void AnalyticsHelper::ShowTargetTutorial(const IGame& game) {
    // A board without a name still sends the event, with an empty name in front of the
    // "_instruction" that ShowTutorial appends.
    tutorial_.ShowTutorial(game.Board().name.value_or(""), game.Settings().targets.ZazIds());
}

void AnalyticsHelper::ShowAmbulanceTutorial() {
    tutorial_.ShowTutorial("ambulance", EnumName(TargetType::Ambulance));
}

void AnalyticsHelper::ShowBoostTutorial(TargetType target, BoostType boostType) {
    // The boost names the event and the target becomes its second category, in the same order as
    // in ShowTargetTutorial.
    tutorial_.ShowTutorial(EnumName(boostType), EnumName(target));
}

}  // namespace Vantor
