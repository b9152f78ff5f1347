#include "app/play/progress/unlock_service.h"

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/economy/reports.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/list.h"

namespace Vantor {

namespace {

constexpr int kSpinUnlockLevel = 13;
constexpr std::string_view kStartBoostPrefix = "Reward_";

std::vector<std::string>& UnlockedItems(const ICarServices& services) {
    return services.GameStateService().GameState().unlocks.unlockedItems;
}

/// A save may spell the booster with either of its names, or with its number.
bool IsStartBoostEntry(std::string_view item, BoostType type) {
    if (!item.starts_with(kStartBoostPrefix)) return false;
    item.remove_prefix(kStartBoostPrefix.size());
    return ParseEnum<BoostType>(item) == type || ParseInt(item) == static_cast<int>(type);
}

}  // namespace

Unlocker::Unlocker(ICarServices& services, UnlockType type, std::function<int()> unlockLevel)
    : services_(services), type_(type), unlockLevel_(std::move(unlockLevel)), lifetime_(services.Life()) {}

void Unlocker::Unlock(UnlockState state) {
    if (state != state_) onUnlock_.Invoke(state);
    state_ = state;
    List::AddIfNotPresent(UnlockedItems(services_), EnumName(type_));
}

void Unlocker::OnUpdateComplete() {
    if (IsReached()) return Unlock(UnlockState::Full);

    onGameStateSetLocked_.Invoke();
    if (!levelChanged_.Active()) {
        levelChanged_ = services_.LevelService().OnLevelChanged().Subscribe(
            lifetime_, [this](int level) { OnLevelChanged(level); });
    }
    if (!gameStateSet_.Active()) {
        gameStateSet_ =
            services_.GameStateService().OnGameStateSet().Subscribe(lifetime_, [this] { OnGameStateSet(); });
    }
}

bool Unlocker::IsReached() const {
    return services_.GameStateService().GameState().Level() >= unlockLevel_();
}

void Unlocker::OnLevelChanged(int level) {
    if (level != unlockLevel_() || state_ == UnlockState::Full) return;
    levelChanged_.Cancel();
    Unlock(UnlockState::View);
}

void Unlocker::OnGameStateSet() {
    if (!IsReached()) return;
    levelChanged_.Cancel();
    gameStateSet_.Cancel();
    Unlock(UnlockState::Full);
}

UnlockService::UnlockService(ICarServices& services)
    : services_(services),
      spin_(services, UnlockType::Spin, [] { return kSpinUnlockLevel; }),
      garage_(services, UnlockType::Garage,
              [this] { return services_.SettingsService().GetGatekeeper().garageUnlockLevel; }),
      rewardRush_(services, UnlockType::RewardRush, [this] { return rewardRushLevel_; }),
      lifetime_(services.Life()) {
    services.UpdateService().OnComplete().Subscribe(lifetime_, [this] {
        for (Unlocker* unlocker : {&spin_, &garage_, &rewardRush_}) unlocker->OnUpdateComplete();
    });
    if (services.SettingsService().ContentSet()) {
        ReadRewardRushLevel();
    } else {
        services.SettingsService().OnSettingsSet().Subscribe(lifetime_, [this] { ReadRewardRushLevel(); });
    }
}

bool UnlockService::IsStartBoostGiven(BoostType type) const {
    return List::Any(UnlockedItems(services_),
                     [type](const std::string& item) { return IsStartBoostEntry(item, type); });
}

void UnlockService::StartBoostGiven(BoostType type) {
    Reports::BoostUnlocked(services_, type);
    UnlockedItems(services_).push_back(std::string(kStartBoostPrefix) + EnumName(type));
}

void UnlockService::ReadRewardRushLevel() {
    if (const auto& tutorial = services_.SettingsService().Content().rewardRushTutorial) {
        rewardRushLevel_ = tutorial->minimumLevel;
    }
}

}  // namespace Vantor
