#pragma once

#include <memory>
#include <string_view>

#include "app/common/model/content/boost.h"
#include "app/common/model/content/continues_pack.h"
#include "app/common/model/content/default_graphic.h"
#include "app/common/model/content/episode.h"
#include "app/common/model/content/gatekeeper.h"
#include "app/common/model/content/level_rows.h"
#include "app/common/model/content/localization.h"
#include "app/common/model/content/parameters.h"
#include "app/common/model/content/table.h"
#include "app/liveops/model/grand_prix_event_config.h"
#include "app/liveops/model/live_op_models.h"
#include "app/liveops/model/progress_event_config.h"
#include "app/liveops/model/win_streak_event_config.h"
#include "app/shop/model/ads.h"
#include "app/shop/model/promo_offer.h"
#include "app/social/model/communication.h"
#include "gameplay/level/board.h"

namespace Vantor {

/// Needs no activation window, and keeps its value when the remote service stops sending it.
constexpr MemberFlags kAlwaysActiveFeature = kFirstCustomFlag << 0;
/// The remote service sends one result for each row.
constexpr MemberFlags kMultipleResultsFeature = kFirstCustomFlag << 1;
/// Reported to analytics when it starts, and not when it arrives.
constexpr MemberFlags kLiveOpsFeature = kFirstCustomFlag << 2;
/// A table of the designers' spreadsheet schema.
constexpr MemberFlags kSpreadsheetInclude = kFirstCustomFlag << 3;

// The converter that places a feature's remote results in the document. A member has at most one.
constexpr MemberFlags kEventCalendarConverter = kFirstCustomFlag << 4;
constexpr MemberFlags kStarRaceConverter = kFirstCustomFlag << 5;
constexpr MemberFlags kPromoOfferConverter = kFirstCustomFlag << 6;
constexpr MemberFlags kShopCoinsConverter = kFirstCustomFlag << 7;
constexpr MemberFlags kShopPacksConverter = kFirstCustomFlag << 8;
constexpr MemberFlags kCommunicationPopupConverter = kFirstCustomFlag << 9;

/// Everything that designers tune outside the code. A copy shares its rows with the original.
struct Settings : CarStaticData {
    static constexpr std::string_view kTypeName = "Settings";

    Table<Ads> ads;
    Table<AdsInterstitial> adsInterstitial;
    Table<KestrelBlocker> blocker;
    Table<Board> boards;
    Table<BoostPack> boostPack;
    Table<Boost> boosts;
    Table<ContestRewards> contestRewards;
    Table<ContinuesPack> continuesPack;
    Table<SpinReward> dailySpin;
    Table<DefaultGraphic> defaultGraphic;
    Table<Episode> episodes;
    Table<Gatekeeper> gatekeeper;  ///< only the first row counts
    Table<CommunicationCalendar> communicationCalendar;
    Table<Localization> localizations;
    Table<Parameters> parameters;  ///< only the first row counts
    Table<KestrelScore> points;
    Table<PromoCalendar> promoCalendar;
    Table<PromoOffer> promoOffer;
    Table<ExchangePack> shopCoins;
    Table<PricelistProduct> shopPacks;
    Table<KestrelTarget> targets;
    Table<TutorialPopupData> tutorialPopup;
    Table<EndlessLevelModel> endlessLevels;
    Table<ProgressEventConfig> progressEvent;
    Table<WinStreakEventConfig> winStreakEvent;
    std::shared_ptr<LosingFlowConfig> losingFlow;
    std::shared_ptr<GrandPrixEventConfig> goldenGrandPrix;
    Table<Lockit> lockits;
    Table<EventCalendar> eventCalendar;
    Table<FTUEModel> ftue;
    std::shared_ptr<RewardRushTutorialConfig> rewardRushTutorial;
    Table<StarRaceModel> starRace;
    Table<RewardRushExtendedModel> extendedRewardRush;
    Table<RewardRushModel> rewardRush;
    Table<TropicalAdventureModel> eventMiniEpisode;
    Table<SplashScreenModel> splashScreen;
    Table<CommunicationModel> communicationPopups;

    /// `JSON::Parse` and `JSON::Stringify` go through these, so the code for the many rows is compiled only once.
    /// To read a single feature, read a document that has just its key. Any thread may call them.
    static Settings FromJson(const JsonReader& json);
    void ToJson(JsonWriter& writer) const;

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("Ads", &Settings::ads, kAlwaysActiveFeature);
        member("AdsInterstitial", &Settings::adsInterstitial, kAlwaysActiveFeature);
        member("Blocker", &Settings::blocker, kAlwaysActiveFeature);
        member("Boards", &Settings::boards, kSpreadsheetInclude);
        member("BoostPack", &Settings::boostPack, kAlwaysActiveFeature);
        member("Boosts", &Settings::boosts, kAlwaysActiveFeature);
        member("ContestRewards", &Settings::contestRewards);
        member("ContinuesPack", &Settings::continuesPack, kAlwaysActiveFeature);
        member("DailySpin", &Settings::dailySpin, kAlwaysActiveFeature);
        member("DefaultGraphic", &Settings::defaultGraphic, kAlwaysActiveFeature);
        member("Episodes", &Settings::episodes, kAlwaysActiveFeature);
        member("Gatekeeper", &Settings::gatekeeper, kAlwaysActiveFeature);
        member("CommunicationCalendar", &Settings::communicationCalendar);
        member("Localizations", &Settings::localizations, kAlwaysActiveFeature);
        member("Parameters", &Settings::parameters, kAlwaysActiveFeature);
        member("Points", &Settings::points, kAlwaysActiveFeature);
        member("PromoCalendar", &Settings::promoCalendar);
        member("PromoOffer", &Settings::promoOffer, kMultipleResultsFeature | kPromoOfferConverter);
        member("ShopCoins", &Settings::shopCoins, kShopCoinsConverter);
        member("ShopPacks", &Settings::shopPacks, kShopPacksConverter);
        member("Targets", &Settings::targets, kAlwaysActiveFeature);
        member("TutorialPopup", &Settings::tutorialPopup, kAlwaysActiveFeature);
        member("EndlessLevels", &Settings::endlessLevels, kAlwaysActiveFeature);
        member("ProgressEvent", &Settings::progressEvent, kMultipleResultsFeature | kLiveOpsFeature);
        member("WinStreakEvent", &Settings::winStreakEvent, kMultipleResultsFeature | kLiveOpsFeature);
        member("LosingFlow", &Settings::losingFlow, kAlwaysActiveFeature);
        member("GoldenGrandPrix", &Settings::goldenGrandPrix);
        member("Lockits", &Settings::lockits, kSpreadsheetInclude);
        member("EventCalendar", &Settings::eventCalendar);
        member("FTUE", &Settings::ftue, kMultipleResultsFeature);
        member("RewardRushTutorial", &Settings::rewardRushTutorial, kAlwaysActiveFeature);
        member("StarRace", &Settings::starRace, kMultipleResultsFeature | kLiveOpsFeature | kStarRaceConverter);
        member("ExtendedRewardRush", &Settings::extendedRewardRush,
               kMultipleResultsFeature | kLiveOpsFeature | kEventCalendarConverter);
        member("RewardRush", &Settings::rewardRush,
               kMultipleResultsFeature | kLiveOpsFeature | kEventCalendarConverter);
        member("EventMiniEpisode", &Settings::eventMiniEpisode,
               kMultipleResultsFeature | kLiveOpsFeature | kEventCalendarConverter);
        member("SplashScreen", &Settings::splashScreen, kMultipleResultsFeature | kEventCalendarConverter);
        member("CommunicationPopups", &Settings::communicationPopups,
               kMultipleResultsFeature | kCommunicationPopupConverter);
    }
};

/// The record type of a `Settings` member: the row of a table, or the single configuration.
template <class Member>
struct FeatureTraits;

template <class Row>
struct FeatureTraits<Table<Row>> {
    using Type = Row;
    static constexpr bool kIsList = true;
};

template <class Config>
struct FeatureTraits<std::shared_ptr<Config>> {
    using Type = Config;
    static constexpr bool kIsList = false;
};

/// Calls `visit(name, member pointer, markers)` for every member but the id, in order.
template <class Visit>
void ForEachFeature(Visit visit) {
    ForEachMember<Settings>(
        [&]<class Value, class Owner>(std::string_view name, Value Owner::* member, MemberFlags markers) {
            if constexpr (Nullable<Value>) visit(name, member, markers);
        });
}

}  // namespace Vantor
