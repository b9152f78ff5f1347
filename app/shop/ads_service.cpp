/*
 * Keeps one ad manager per row of a fixed placement table and answers every placement query by
 * looking that manager up in a map. The map stays empty until both the settings and the game state
 * have arrived, and meanwhile each query falls back to a default. A request to show an ad goes
 * through the manager, and its outcome, or an immediate failure, ends in one reporting step that
 * tells the observer, raises the shown event and then dispatches the caller's callback. Managers
 * look for ads again when the level changes or a game state is set later.
 */
#include "app/shop/ads_service.h"

#include "app/analytics/contracts/game_analytics.h"
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/contracts/app_process.h"
#include "app/common/model/content/parameters.h"
#include "app/framework/core/dispatch.h"
#include "app/game/contracts/i_game.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/play/contracts/i_play_service.h"
#include "app/shop/contracts/i_ad_observer.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "gameplay/boosters/i_boost_controller.h"

namespace Vantor {

namespace {

using Grant = RewardedManager::Grant;

// The reward amount plays no part, as the grant is a single boost. Without a running game nothing
// is granted.
void GrantPoliceCar(const AdsPeers& peers, int) {
    if (const auto game = peers.play->RunningGame()) game->Boost().AddBoost(BoostSource::Ad, BoostType::POLICE, false);
}

// Pays what the level itself is worth instead of the placement's reward: a hard board gives
// `hardLevelCoins`, any other `regularLevelCoins`. Without a running game it returns before paying
// or logging.
void GrantLevelCoinsAgain(const AdsPeers& peers, int) {
    IPlayManager* manager = peers.play->Manager();
    const auto game = peers.play->RunningGame();
    if (!game) return;
    const Parameters& parameters = peers.settings.GetParameters();
    peers.coins->Add(game->Board().isHard ? parameters.hardLevelCoins : parameters.regularLevelCoins);
    peers.analytics->Helper().Game().DoubleReward(*game, manager->GameLogger().GetBoardRules());
}

// One row of the table that drives both the making of managers and the type lookup. `grant` is
// read only for rewarded rows.
struct PlacementKind {
    Placement placement;
    AdType type;
    Grant grant;  ///< of a rewarded one; empty where the host alone reacts
};

// In the order in which the managers are made.
const PlacementKind kPlacements[] = {
    {Placement::SplashScreen, AdType::Interstitial, {}},
    {Placement::AddMoves, AdType::Rewarded, {}},
    {Placement::Refill, AdType::Rewarded,
     [](const AdsPeers& peers, int reward) { peers.lives->AddLifesWithoutLimit(reward); }},
    {Placement::Spin, AdType::Rewarded, {}},
    {Placement::PlayGame, AdType::Interstitial, {}},
    {Placement::LostGame, AdType::Interstitial, {}},
    {Placement::GameBoost, AdType::Rewarded, GrantPoliceCar},
    {Placement::StartLevelMoves, AdType::Rewarded, {}},
    {Placement::PriceList, AdType::Rewarded, [](const AdsPeers& peers, int reward) { peers.coins->Add(reward); }},
    {Placement::DoubleLevelReward, AdType::Rewarded, GrantLevelCoinsAgain},
};

}  // namespace

// `wrapper_` is built from `peers_` and `lifetime_`, so both must stay declared before it in the
// class. A level change that comes before the managers exist is harmless, because `FindAds` then
// walks an empty map.
AdsService::AdsService(AdsPeers peers)
    : peers_(std::move(peers)), wrapper_(peers_.process.Framework(), peers_.process.AdsParameters(), lifetime_) {
    peers_.settings.OnSettingsSet().Subscribe(waitingForContent_, [this] { CreateManagers(); });
    peers_.state.OnGameStateSet().Subscribe(waitingForContent_, [this] { CreateManagers(); });
    peers_.levels.OnLevelChanged().Subscribe(lifetime_, [this](int) { FindAds(); });
}

void AdsService::CreateManagers() {
    // Settings and state may arrive in either order: the first event returns here and the second
    // one passes.
    if (!peers_.settings.ContentSet() || !peers_.state.HasGameState()) return;
    // Drops both waiting subscriptions, so that a later event cannot run the loop again. A second
    // run would build managers only for `emplace` to discard them, their keys being taken.
    waitingForContent_.End();
    for (const PlacementKind& kind : kPlacements) {
        std::unique_ptr<AdsManager> manager;
        if (kind.type == AdType::Rewarded) {
            manager = std::make_unique<RewardedManager>(peers_, wrapper_, kind.placement, kind.grant);
        } else {
            manager = std::make_unique<InterstitialManager>(peers_, wrapper_, kind.placement);
        }
        // The manager's event carries no argument, so the handler keeps a copy of the placement to
        // pass on. This has to come before `emplace`, which moves the pointer away.
        manager->OnAdFetched().Subscribe(lifetime_,
                                         [this, placement = kind.placement] { onAdFetched_.Invoke(placement); });
        managers_.emplace(kind.placement, std::move(manager));
    }
    // The earlier subscription to this event has ended with the wait. This one lasts as long as
    // the service and renews the search whenever a state is set again.
    peers_.state.OnGameStateSet().Subscribe(lifetime_, [this] { FindAds(); });
}

// Runs in the map's key order, by `Placement` value, and not in the order of the table.
void AdsService::FindAds() {
    for (const auto& [placement, manager] : managers_) manager->FindAd();
}

std::string AdsService::LogInterstitialsDebugInfo() const {
    std::string report = "Interstitials placements debug info:";
    constexpr std::string_view kRule = "==================";
    for (const auto& [placement, manager] : managers_) {
        if (manager->Type() != AdType::Interstitial) continue;
        // The cast relies on `CreateManagers`, which makes an `InterstitialManager` for every row
        // that is not rewarded.
        report += fmt::format("\n{}\n{}\n{}\n{}", kRule, EnumName(placement),
                              static_cast<const InterstitialManager&>(*manager).ToString(), kRule);
    }
    return report;
}

// The map keeps ownership, so callers only borrow the pointer.
AdsManager* AdsService::Find(Placement placement) const {
    const auto found = managers_.find(placement);
    return found != managers_.end() ? found->second.get() : nullptr;
}

// Reads the table and not the managers, so it already answers before they are made. A placement
// without a row, such as `None`, gives `Banner`, a type that no row has.
AdType AdsService::GetPlacementType(Placement placement) const {
    for (const PlacementKind& kind : kPlacements) {
        if (kind.placement == placement) return kind.type;
    }
    return AdType::Banner;
}

bool AdsService::Exists(Placement placement) const {
    const AdsManager* manager = Find(placement);
    return manager != nullptr && manager->Exists();
}

bool AdsService::IsActive(Placement placement) const {
    AdsManager* manager = Find(placement);
    return manager != nullptr && manager->IsActive();
}

bool AdsService::IsReady(Placement placement) const {
    const AdsManager* manager = Find(placement);
    return manager != nullptr && manager->IsReady();
}

int AdsService::GetReward(Placement placement) const {
    const AdsManager* manager = Find(placement);
    return manager != nullptr ? manager->Reward() : 0;
}

// A missing manager counts as capped, so that a caller sees no ad left to offer.
bool AdsService::CapReached(Placement placement) const {
    AdsManager* manager = Find(placement);
    return manager == nullptr || manager->CapReached();
}

// Interstitials are never capped, so once the managers exist this is false.
bool AdsService::CapReachedForAll() const {
    for (const auto& [placement, manager] : managers_) {
        if (!manager->CapReached()) return false;
    }
    return true;
}

std::int64_t AdsService::TimeToRefill(Placement placement) const {
    const AdsManager* manager = Find(placement);
    return manager != nullptr ? manager->TimeToRefill() : 0;
}

void AdsService::Show(LifetimeRef lifetime, Placement placement, std::function<void(const AdResult&)> callback,
                      std::function<void()> onShow) {
    AdsManager* manager = Find(placement);
    // Checked here again, so a caller need not ask `CanShow` first. On failure `onShow` and the
    // observer's `OnShowAd` are skipped, but the callback still gets `Failed`.
    if (manager == nullptr || !manager->IsActive() || !manager->IsReady()) {
        return Report(lifetime, placement, callback, AdResult{.status = AdStatus::Failed});
    }
    if (onShow) onShow();
    if (auto* observer = peers_.process.Find<IAdObserver>()) observer->OnShowAd(placement, manager->Type());
    // The ad may end after this method has returned, so the closure holds its own copies of the
    // arguments. It also holds `this`, so the service must outlive the ad.
    manager->Show([this, lifetime, placement, callback](const AdResult& result) {
        Report(lifetime, placement, callback, result);
    });
}

// Only an ad that was seen to its end or skipped counts as shown: None and the network's Capped do not.
void AdsService::Report(LifetimeRef lifetime, Placement placement, const std::function<void(const AdResult&)>& callback,
                        const AdResult& result) {
    // Taken from the table because a failed request may have no manager to ask.
    const AdType type = GetPlacementType(placement);
    if (auto* observer = peers_.process.Find<IAdObserver>()) observer->OnAdResult(placement, type, result);
    onShown_.Invoke(type, placement, result.status == AdStatus::Completed || result.status == AdStatus::Skipped);
    Dispatch(lifetime, callback, result);
}

}  // namespace Vantor
