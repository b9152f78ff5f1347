#pragma once

#include "app/analytics/analytics_peers.h"
#include "app/analytics/contracts/i_agregate_event_builder.h"
#include "app/common/model/content/reward.h"
#include "app/game/contracts/i_game.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/shop/model/product_pack.h"
#include "app/state/model/game_state.h"

namespace Vantor {

/// Facts and groups of parameters that several events share.
namespace AnalyticsUtilities {

// --- Facts. Each is null, empty or 0 while its source is absent.

GameState* FindGameState(const AnalyticsPeers& peers);
IPlayManager* FindPlayManager(const AnalyticsPeers& peers);
std::shared_ptr<IGame> RunningGame(const AnalyticsPeers& peers);
/// The running game's goals.
std::string GoalIds(const AnalyticsPeers& peers);
bool IsPayer(const AnalyticsPeers& peers);
/// In milliseconds.
std::int64_t InfiniteLivesLeft(const AnalyticsPeers& peers);

/// Counts from 1.
int NextEndlessLevel(const AnalyticsPeers& peers);
std::string StoreIdOf(const ProductPack& product);
/// A random id that is made at the first call, and kept on the device under that key.
std::string StoredId(IPlatform& platform, std::string_view key);
/// 0 for a reward that is no item.
int GetDimItemId(RewardType rewardType);

// --- The level. They write nothing outside one.

/// `None` stands for the running level's type.
void AddGameType(const AnalyticsPeers& peers, IAgregateEventBuilder& event, GameType gameType = GameType::None);
void AddGameplayCount(const AnalyticsPeers& peers, IAgregateEventBuilder& event);
void AddRules(const AnalyticsPeers& peers, IAgregateEventBuilder& event);
void AddMovesLeft(IAgregateEventBuilder& event, const IGame* game);
void AddScore(IAgregateEventBuilder& event, const IGame* game);
void AddSeedAndVersion(IAgregateEventBuilder& event, const IGame* game);

// --- Live ops, rewards and offers

void AddLiveOpNameParameter(IAgregateEventBuilder& event, const AnalyticsPeers& peers, GameType type);
void AddLiveOpName(IAgregateEventBuilder& event, std::string_view value);
/// Writes all four boosters, with 0 for the others.
void AddBoostChange(IAgregateEventBuilder& event, BoostType boostType, int quantity);
/// Only the first reward of each type counts.
void AddRewardChanges(IAgregateEventBuilder& event, const AnalyticsPeers& peers, const std::vector<Reward>& rewards);
/// "watched/cap"
void AddAdsPlacementCap(IAgregateEventBuilder& event, const AnalyticsPeers& peers, Placement placement);
void AddLoseProgressEventParameter(IAgregateEventBuilder& event, int progressEventLoseProgress);
void AddIapName(IAgregateEventBuilder& event, std::string_view iapName);

}  // namespace AnalyticsUtilities

}  // namespace Vantor
