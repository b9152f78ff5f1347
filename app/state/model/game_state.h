#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/model/item_type.h"
#include "app/common/model/placement.h"
#include "app/liveops/model/league_data.h"
#include "app/liveops/model/live_ops_progress.h"
#include "app/state/model/gamer_stats.h"
#include "app/state/model/inventory.h"
#include "app/state/model/player_progress.h"

namespace Vantor {

struct ExchangePack;
struct PromoOffer;

/// Everything that is saved of a player. The live one is replaced on synchronisation: keep no pointer into it.
struct GameState {
    std::string id;
    std::optional<std::string> userId;  ///< who made the state; another user's cloud copy is never merged
    std::optional<std::string> advertisingId;
    int testId = -1;
    std::optional<std::string> name;
    int transactionCount = 0;
    float expectedNextPurchase = 0;  ///< in US cents
    ShownPopups shownPopups;
    int conversion = 0;  ///< the number of the last fix that was applied
    int daysInRow = 0;
    PlayerProgress playerProgress;
    GameplayCounter gameplayCounter;
    GamerStats stats;
    Unlocks unlocks;
    Boosts boosts;
    OrderedMap<ItemType, InventoryItem> items;
    Promos promos;
    SpinResults spins;
    bool isFirstRun = true;
    bool isMarkedForDeletion = false;
    OrderedMap<Placement, AdsStats> adsStats;

    OrderedMap<std::string, LiveOpValues> kestrelRageValuesMap;
    RewardRushProgress happeningProgress;
    RewardRushExtendedProgress rewardRushExtendedProgress;
    TropicalAdventureProgress miniEpisodeProgress;
    StarRaceProgress starRaceProgress;
    ProgressEventProgress progressEventProgress;
    WinStreakEventProgress winStreakEventProgress;
    LeagueData grandPrixLeagueData;
    LeagueData starRaceLeagueData;
    LeagueSeasonData seasonData;
    int endlessLevelsProgress = 0;

    bool forceDisableAds = false;
    bool isEpisodeRewardUnclaimed = false;
    std::optional<std::string> rewardGrantedForClientVersion;
    PlayerAnalytics playerAnalytics;
    std::vector<PaymentHistory> paymentHistories;  ///< oldest first
    std::int64_t cognitoLastModifiedDate = 0;      ///< the last cloud save, on the device's local wall clock
    std::int64_t lastPaymentTime = 0;
    std::shared_ptr<PromoOffer> restorablePromoPurchase;  ///< while its purchase is pending
    std::shared_ptr<ExchangePack> restorableCoinsPurchase;
    bool facebookRewardCollected = false;
    /// Granted and saved before the server was told, so that a kill in between loses nothing: the ids of friends'
    /// lives whose requests are still to be deleted, and of compensations still to be acknowledged. A request or
    /// message that comes again under one of them is only deleted.
    std::vector<std::string> takenRequests;
    std::vector<std::string> grantedCompensations;

    int Level() const { return playerProgress.Level(); }

    /// Null when none are stored.
    LiveOpValues* GetKestrelRageLiveOpValues(std::string_view configId) { return kestrelRageValuesMap.Find(configId); }

    /// Changes whenever something worth saving has.
    std::int32_t GetHashCode() const;

    /// `JSON::Parse` and `JSON::Stringify` go through these, so the code for the many records is compiled only once.
    /// A null in the text leaves what a new state has.
    static GameState FromJson(const JsonReader& json);
    void ToJson(JsonWriter& writer) const;

    static void Members(auto& member) {
        member("id", &GameState::id);
        member("userId", &GameState::userId);
        member("advertisingId", &GameState::advertisingId);
        member("testId", &GameState::testId);
        member("name", &GameState::name);
        member("transactionCount", &GameState::transactionCount);
        member("expectedNextPurchase", &GameState::expectedNextPurchase);
        member("shownPopups", &GameState::shownPopups);
        member("conversion", &GameState::conversion);
        member("daysInRow", &GameState::daysInRow);
        member("playerProgress", &GameState::playerProgress);
        member("gameplayCounter", &GameState::gameplayCounter);
        member("stats", &GameState::stats);
        member("unlocks", &GameState::unlocks);
        member("boosts", &GameState::boosts);
        member("items", &GameState::items);
        member("promos", &GameState::promos);
        member("spins", &GameState::spins);
        member("isFirstRun", &GameState::isFirstRun);
        member("isMarkedForDeletion", &GameState::isMarkedForDeletion);
        member("adsStats", &GameState::adsStats);
        member("kestrelRageValuesMap", &GameState::kestrelRageValuesMap);
        member("happeningProgress", &GameState::happeningProgress);
        member("rewardRushExtendedProgress", &GameState::rewardRushExtendedProgress);
        member("miniEpisodeProgress", &GameState::miniEpisodeProgress);
        member("starRaceProgress", &GameState::starRaceProgress);
        member("progressEventProgress", &GameState::progressEventProgress);
        member("winStreakEventProgress", &GameState::winStreakEventProgress);
        member("grandPrixLeagueData", &GameState::grandPrixLeagueData);
        member("starRaceLeagueData", &GameState::starRaceLeagueData);
        member("seasonData", &GameState::seasonData);
        member("endlessLevelsProgress", &GameState::endlessLevelsProgress);
        member("forceDisableAds", &GameState::forceDisableAds);
        member("isEpisodeRewardUnclaimed", &GameState::isEpisodeRewardUnclaimed);
        member("rewardGrantedForClientVersion", &GameState::rewardGrantedForClientVersion);
        member("PlayerAnalytics", &GameState::playerAnalytics);
        member("PaymentHistories", &GameState::paymentHistories);
        member("cognitoLastModifiedDate", &GameState::cognitoLastModifiedDate, kHashIgnore);
        member("lastPaymentTime", &GameState::lastPaymentTime);
        member("RestorablePromoPurchase", &GameState::restorablePromoPurchase);
        member("RestorableCoinsPurchase", &GameState::restorableCoinsPurchase);
        member("facebookRewardCollected", &GameState::facebookRewardCollected);
        member("takenRequests", &GameState::takenRequests);
        member("grantedCompensations", &GameState::grantedCompensations);
        member("Level", Computed(&GameState::Level));
    }
};

}  // namespace Vantor
