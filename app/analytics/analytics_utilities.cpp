/*
 * Looks up game facts and writes groups of parameters that several events share. The lookups turn
 * an absent service into null, empty, false or a starting value, and the Add functions that need a
 * game state, a play manager or a game leave their parameters out when it is missing. They write
 * into whichever event the builder has open and never call Init or Send, so the caller does that
 * around them.
 */
#include "app/analytics/analytics_utilities.h"

#include <fmt/format.h>

#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_items.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/score/i_score_controller.h"

namespace Vantor {

namespace AnalyticsUtilities {

// GameState() is called only once HasGameState agrees, because the service can exist before it has
// a state. Callers have to test the result for null.
GameState* FindGameState(const AnalyticsPeers& peers) {
    const auto* states = peers.state.Find();
    return states != nullptr && states->HasGameState() ? &states->GameState() : nullptr;
}

IPlayManager* FindPlayManager(const AnalyticsPeers& peers) {
    const auto* play = peers.play.Find();
    return play != nullptr ? play->Manager() : nullptr;
}

// The shared pointer keeps the game alive while the caller reads it, even if the level ends
// meanwhile.
std::shared_ptr<IGame> RunningGame(const AnalyticsPeers& peers) {
    const auto* play = peers.play.Find();
    return play != nullptr ? play->RunningGame() : nullptr;
}

std::string GoalIds(const AnalyticsPeers& peers) {
    const auto game = RunningGame(peers);
    return game ? game->Settings().targets.ZazIds() : "";
}

bool IsPayer(const AnalyticsPeers& peers) {
    const auto* payerStats = peers.payer.Find();
    return payerStats != nullptr && payerStats->IsPayer();
}

std::int64_t InfiniteLivesLeft(const AnalyticsPeers& peers) {
    const auto* items = peers.items.Find();
    // Without a game state the buff's end time is not asked for.
    if (items == nullptr || FindGameState(peers) == nullptr) return 0;
    const std::int64_t end = items->GetTime(ItemType::BuffLivesNoLimit);
    // An end at 5000 with the time at 4200 gives 800. An end already past, such as 3000, would
    // give a negative number and becomes 0.
    return std::max<std::int64_t>(end - peers.time->Time(), 0);
}

int NextEndlessLevel(const AnalyticsPeers& peers) {
    const auto* endless = peers.endless.Find();
    // Progress 4 gives level 5; without the service the result is 1.
    return (endless != nullptr ? endless->Progress() : 0) + 1;
}

std::string StoreIdOf(const ProductPack& product) {
    return product.GetStoreId(StoreFront());
}

// Reads the store first and writes just when nothing is kept there, so later calls with the same
// key return the same id. Different keys get separate ids, and an id that disappears from the
// store is replaced by a new one.
std::string StoredId(IPlatform& platform, std::string_view key) {
    std::string id = platform.Store().GetString(key);
    if (id.empty()) {
        id = platform.Random().Guid();
        platform.Store().SetString(key, id);
    }
    return id;
}

// The numbers are spelled out here and not taken from the enum, so reordering RewardType leaves
// them unchanged. LIFE is among the types that fall to 0.
int GetDimItemId(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::COIN: return 1;
        case RewardType::POLICE: return 2;
        case RewardType::CLEAN: return 3;
        case RewardType::REWIND: return 4;
        case RewardType::SPRAYER: return 5;
        case RewardType::FUEL: return 6;
        case RewardType::LIVES_NOLIMIT: return 7;
        default: return 0;
    }
}

void AddGameType(const AnalyticsPeers& peers, IAgregateEventBuilder& event, GameType gameType) {
    if (const IPlayManager* manager = FindPlayManager(peers)) {
        // An explicit type wins over the manager's, but even then nothing is written without a
        // manager. The cast turns the enum into a number that the builder accepts.
        event.Parameter("gameplay_type", static_cast<int>(gameType == GameType::None ? manager->GameType() : gameType));
    }
}

void AddGameplayCount(const AnalyticsPeers& peers, IAgregateEventBuilder& event) {
    const IPlayManager* manager = FindPlayManager(peers);
    const GameState* state = FindGameState(peers);
    if (manager == nullptr || state == nullptr) return;
    // The count belongs to the game type and level that the manager reports at this moment, so
    // call it while that level is still the current one.
    event.Parameter("gameplay_count", state->gameplayCounter.Get(manager->GameType(), manager->CurrentLevel()));
}

void AddRules(const AnalyticsPeers& peers, IAgregateEventBuilder& event) {
    if (RunningGame(peers)) event.Parameter("rules", FindPlayManager(peers)->GameLogger().GetBoardRules());
}

void AddMovesLeft(IAgregateEventBuilder& event, const IGame* game) {
    if (game != nullptr) event.Parameter("moves_left", game->Controller().MovesLeftController().Count());
}

void AddScore(IAgregateEventBuilder& event, const IGame* game) {
    if (game != nullptr) event.Parameter("score", game->Controller().ScoreController().Score());
}

void AddSeedAndVersion(IAgregateEventBuilder& event, const IGame* game) {
    if (game == nullptr) return;
    event.Parameter("seed", game->Settings().seeds.board).Parameter("boardVersion", game->Board().boardVersion);
}

void AddLiveOpNameParameter(IAgregateEventBuilder& event, const AnalyticsPeers& peers, GameType type) {
    auto* const liveOps = peers.liveOps.Find();
    if (liveOps == nullptr) return;
    // Generic, so that one lambda serves the entities of all three features. Model() is read only
    // after the check that the entity is not empty.
    const auto addName = [&](const auto& entity) {
        if (!entity.IsEmpty()) AddLiveOpName(event, entity.Model().Name());
    };
    // At most one of these conditions holds, and any other game type adds no name.
    if (type == GameType::RewardRush) addName(liveOps->RewardRush().Entity());
    if (type == GameType::RewardRushExtended) addName(liveOps->RewardRushExtended().Entity());
    if (type == GameType::TropicalAdventure) addName(liveOps->TropicalAdventure().Entity());
}

void AddLiveOpName(IAgregateEventBuilder& event, std::string_view value) {
    event.Parameter("event_name", value);
}

void AddBoostChange(IAgregateEventBuilder& event, BoostType boostType, int quantity) {
    // CLOWN with -1 writes -1 to boostclean_change and 0 to the other three. The enum and
    // parameter names differ: JOKER feeds boostrewind_change and TOWTRUCK feeds
    // boostsprayer_change.
    const auto change = [&](BoostType type) { return type == boostType ? quantity : 0; };
    event.Parameter("boostrewind_change", change(BoostType::JOKER))
        .Parameter("boostclean_change", change(BoostType::CLOWN))
        .Parameter("boostpolice_change", change(BoostType::POLICE))
        .Parameter("boostsprayer_change", change(BoostType::TOWTRUCK));
}

void AddRewardChanges(IAgregateEventBuilder& event, const AnalyticsPeers& peers, const std::vector<Reward>& rewards) {
    // The reward service does the counting, and it is used without a check for its absence, so
    // call this where it exists. COIN rewards of 50 and 30 count as 50.
    const auto count = [&](RewardType type) { return peers.rewards->GetRewardCount(rewards, type); };
    event.Parameter("coins_change", count(RewardType::COIN))
        .Parameter("lives_change", count(RewardType::LIFE))
        .Parameter("boostrewind_change", count(RewardType::REWIND))
        .Parameter("boostclean_change", count(RewardType::CLEAN))
        .Parameter("boostpolice_change", count(RewardType::POLICE))
        .Parameter("boostsprayer_change", count(RewardType::SPRAYER))
        .Parameter("infinite_lives", count(RewardType::LIVES_NOLIMIT));
}

void AddAdsPlacementCap(IAgregateEventBuilder& event, const AnalyticsPeers& peers, Placement placement) {
    const GameState* state = FindGameState(peers);
    if (state == nullptr) return;
    std::shared_ptr<Ads> best;
    for (const auto& row : peers.settings->GetAds(placement)) {
        // Keeps the row with the highest minLevel that the player has reached: with rows at 1, 10
        // and 20, level 15 takes the row at 10. Of two rows with the same minLevel the first
        // stays, as the comparison is strict.
        if (row->minLevel <= state->Level() && (!best || row->minLevel > best->minLevel)) best = row;
    }
    // Without a reached row the cap is 0. With 2 ads watched, a payerCap of 3 and a nonPayerCap of
    // 5, a payer gets "2/3" and anyone else "2/5".
    const int cap = !best ? 0 : IsPayer(peers) ? best->payerCap : best->nonPayerCap;
    event.Parameter("ads_placement_cap", fmt::format("{}/{}", state->adsStats.ValueOr(placement, {}).watched, cap));
}

void AddLoseProgressEventParameter(IAgregateEventBuilder& event, int progressEventLoseProgress) {
    event.Parameter("progress_event_to_lose", progressEventLoseProgress);
}

void AddIapName(IAgregateEventBuilder& event, std::string_view iapName) {
    // An empty name adds no parameter, as the builder skips empty text.
    event.Parameter("iap_name", iapName);
}

}  // namespace AnalyticsUtilities

}  // namespace Vantor
