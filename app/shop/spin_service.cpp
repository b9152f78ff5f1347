#include "app/shop/spin_service.h"

#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/analytics/contracts/shop_analytics.h"
#include "app/common/contracts/i_car_services.h"
#include "app/foundation/contracts/i_entrance_register_actions_service.h"
#include "app/foundation/contracts/i_time_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_continues_play_service.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/platform/i_platform.h"
#include "shared/list.h"

namespace Vantor {

namespace {

constexpr std::string_view kFirstSpinReported = "first_spin";
constexpr std::string_view kFirstSpinMade = "ftue_first_spin_reward";
constexpr Placement kPlacement = Placement::Spin;

bool IsJoker(const SpinReward& reward) {
    return reward.Type() == RewardType::REWIND && reward.quantity == 1;
}

const Parameters& ParametersOf(const ICarServices& services) {
    return services.SettingsService().GetParameters();
}

GamerStats& StatsOf(const ICarServices& services) {
    return services.GameStateService().GameState().stats;
}

}  // namespace

int RewardPicker::Pick(const std::vector<SpinReward>& rewards, OrderedMap<int, int>& idToCount) const {
    // The total also takes the rows that are used up, so that they hold back a fresh start.
    std::vector<std::pair<int, int>> candidates;
    int total = 0;
    for (int i = 0; i < std::ssize(rewards); ++i) {
        const int left = rewards[i].weight - idToCount.ValueOr(rewards[i].rewardId, 0);
        if (left >= 1) candidates.emplace_back(i, left);
        total += left;
    }

    int picked = 0;
    if (total > 0) {
        int r = random_.Range(1, total);
        for (const auto& [index, left] : candidates) {
            r -= left;
            picked = index;
            if (r < 1) break;
        }
    } else {
        idToCount.clear();
        picked = random_.Range(0, static_cast<int>(rewards.size()));
    }
    ++idToCount[rewards.at(picked).rewardId];
    return picked;
}

bool SpinRewardProvider::IsFirstSpin() const {
    return !services_.PlayerPrefs().GetBool(kFirstSpinMade);
}

std::vector<SpinReward> SpinRewardProvider::GetRewards(DailySpinWheelType type) const {
    std::vector<SpinReward> rows;
    for (const auto& row : services_.SettingsService().GetRewards()) {
        if (row->wheelType == type) rows.push_back(*row);
    }
    services_.RewardService().TrimLockedRewards(rows);

    std::vector<SpinReward> wheel;
    for (const SpinReward& row : rows) {
        const auto kept = std::find_if(wheel.begin(), wheel.end(),
                                       [&](const SpinReward& other) { return other.position == row.position; });
        if (kept == wheel.end()) {
            wheel.push_back(row);
        } else if (row.importance > kept->importance) {
            *kept = row;
        }
    }

    if (IsFirstSpin() && !wheel.empty()) {
        const auto rewind = std::find_if(wheel.begin(), wheel.end(),
                                         [](const SpinReward& row) { return row.Type() == RewardType::REWIND; });
        wheel.erase(rewind != wheel.end() ? rewind : wheel.begin());
        SpinReward joker;
        joker.type = EnumName(RewardType::REWIND);
        joker.quantity = 1;
        wheel.push_back(joker);
    }

    // Stable, so that the service and the popup, which each build the wheel, see the same slots: an insertion sort.
    const auto isBefore = [](const SpinReward& a, const SpinReward& b) { return a.position < b.position; };
    for (auto next = wheel.begin(); next != wheel.end(); ++next) {
        std::rotate(std::upper_bound(wheel.begin(), next, *next, isBefore), next, next + 1);
    }
    return wheel;
}

int SpinRewardProvider::DrawReward(const std::vector<SpinReward>& rewards) const {
    if (IsFirstSpin()) {
        const auto joker = std::find_if(rewards.begin(), rewards.end(), IsJoker);
        if (joker != rewards.end()) return static_cast<int>(joker - rewards.begin());
    }
    return picker_.Pick(rewards, services_.GameStateService().GameState().spins.idToCount);
}

SpinService::SpinService(ICarServices& services)
    : services_(services), lifetime_(services.Life()), provider_(services, services.Platform().Random()) {
    IEntranceRegisterActionsService& entrance = services.EntranceRegisterActionsService();
    entrance.RegisterDeepLink(lifetime_, [this] { return TryOpenSpin(); }, DeepLink::window_daily_spin);
    entrance.Register(lifetime_, [this] { return OpenSpinWhenAdOrFreeSpinReady(); }, EntranceOrder::DailySpin,
                      {EntranceListType::Startup, EntranceListType::Map});
    services.ContinuesPlayService().OnNewDay().Subscribe(lifetime_, [this] { ResetSpinCapCounter(); });
    services.UnlockService().Spin().OnUnlock().Subscribe(lifetime_,
                                                         [this](UnlockState state) { OnSpinUnlocked(state); });
}

std::int64_t SpinService::GetTimeToRefill() const {
    const Parameters& parameters = ParametersOf(services_);
    if (!parameters.trulyFreeSpin) return services_.Ads().TimeToRefill(kPlacement);
    return StatsOf(services_).dailyFreeSpinClaimTimestamp + parameters.trulyFreeSpinCap -
           services_.TimeService().Time();
}

DailySpinWheelType SpinService::WheelToOpen() const {
    const bool freeSpinDue = ParametersOf(services_).trulyFreeSpin && GetTimeToRefill() < 1;
    return freeSpinDue ? DailySpinWheelType::FREE : DailySpinWheelType::RV;
}

// A wheel without a single row would have nothing to land on.
bool SpinService::TryOpenSpin() {
    if (services_.UnlockService().Spin().State() != UnlockState::Full) return false;
    if (provider_.GetRewards(WheelToOpen()).empty()) return false;
    onShowSpin_.Invoke();
    return true;
}

bool SpinService::CanBuy() const {
    return services_.Coins().HasCoins(ParametersOf(services_).spinCost);
}

void SpinService::Buy() {
    services_.Coins().Consume(ParametersOf(services_).spinCost);
}

void SpinService::OnShow() {
    rewards_ = provider_.GetRewards(wheelType_);
    reward_.reset();
    services_.AnalyticsService().Helper().Spin().Open();
}

int SpinService::Spin(SpinState state) {
    if (rewards_.empty()) throw std::logic_error("The daily spin was spun with an empty wheel");
    const int index = provider_.DrawReward(rewards_);
    reward_ = rewards_.at(index);
    ReportSpin(state);
    onSpin_.Invoke(state);
    services_.PlayerPrefs().SaveBool(kFirstSpinMade, true);
    return index;
}

void SpinService::WatchAd(LifetimeRef lifetime, std::function<void(const AdResult&)> onWatched) {
    IAnalyticsHelper& analytics = services_.AnalyticsService().Helper();
    analytics.Ads().AdEvent(kPlacement, AdEventState::started);
    services_.Ads().Show(lifetime, kPlacement,
                         [this, &analytics, onWatched = std::move(onWatched)](const AdResult& result) {
                             if (result.status == AdStatus::Skipped)
                                 analytics.Ads().AdEvent(kPlacement, AdEventState::skipped);
                             if (result.status == AdStatus::Completed)
                                 analytics.Ads().AdEvent(kPlacement, AdEventState::finished);
                             analytics.Spin().FreeSpin(Reward());
                             if (onWatched) onWatched(result);
                         },
                         {});
}

void SpinService::OnHide(SpinState state) {
    ReportPrize(state);
    services_.AnalyticsService().Helper().Spin().Close();
    if (state == SpinState::Default) usedFreeSpin_ = false;
    if (state == SpinState::Free || state == SpinState::Ads) usedFreeSpin_ = true;
}

void SpinService::ReportSpin(SpinState state) {
    ISpinAnalytics& analytics = services_.AnalyticsService().Helper().Spin();
    IPlayerPrefsService& prefs = services_.PlayerPrefs();
    if (!prefs.GetBool(kFirstSpinReported)) {
        prefs.SaveBool(kFirstSpinReported, true);
        analytics.TutorialSpin(Reward());
    } else if (state == SpinState::Pay) {
        analytics.PaidSpin(Reward(), ParametersOf(services_).spinCost);
    } else if (state == SpinState::Free && wheelType_ == DailySpinWheelType::RV) {
        analytics.FreeSpin(Reward());
    } else if (state == SpinState::Free) {
        analytics.TrulyFreeSpin(Reward());
    }
}

void SpinService::ReportPrize(SpinState state) {
    ISpinAnalytics& analytics = services_.AnalyticsService().Helper().Spin();
    if (state == SpinState::Free || state == SpinState::Ads) {
        if (wheelType_ == DailySpinWheelType::RV) {
            analytics.FreePrizeGranted(Reward());
        } else {
            analytics.TrulyFreePrizeGranted(Reward());
        }
    } else if (state == SpinState::Pay) {
        analytics.PaidPrizeGranted(Reward());
    }
}

bool SpinService::CapReachedLimit() const {
    return StatsOf(services_).dailySpinDailyCapLeft < 1;
}

void SpinService::ResetSpinCapCounter() {
    StatsOf(services_).dailySpinDailyCapLeft = ParametersOf(services_).dailySpinDailyCap;
}

// The unlocker names the feature in the save only after it has told its listeners.
void SpinService::OnSpinUnlocked(UnlockState state) {
    const auto& unlocked = services_.GameStateService().GameState().unlocks.unlockedItems;
    if (state == UnlockState::Full && !List::Contains(unlocked, EnumName(UnlockType::Spin))) ResetSpinCapCounter();
}

bool SpinService::OpenSpinWhenAdOrFreeSpinReady() {
    const Parameters& parameters = ParametersOf(services_);
    if (services_.GameStateService().Level() < parameters.dailySpinAutoOpen || CapReachedLimit()) return false;
    if (parameters.trulyFreeSpin ? GetTimeToRefill() >= 1 : !services_.Ads().CanShow(kPlacement)) return false;
    // The entrance goes on to its later actions when the wheel did not open.
    const bool opened = TryOpenSpin();
    if (opened) --StatsOf(services_).dailySpinDailyCapLeft;
    return opened;
}

}  // namespace Vantor
