/*
 * Runs the daily spin: it builds the wheel from the settings' rows, draws a reward, and decides
 * when the wheel may open by itself. A visit goes through SetWheelType, OnShow, Spin and OnHide in
 * that order, since OnShow builds the wheel for the current type, Spin draws from it, and OnHide
 * reports the reward drawn. The draw counts, the free spin's clock and the day's remaining
 * openings live in the game state, the two first-spin flags in the player prefs.
 */
#include "app/shop/spin_service.h"

#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/analytics/contracts/shop_analytics.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/time_service.h"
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

}  // namespace

// Weights 5 and 3, each drawn once, leave 4 and 2, a total of 6. A roll of 5 drops to 1 at the
// first row and to -1 at the second, which is picked. An empty list has no valid index, and at()
// throws.
int RewardPicker::Pick(const std::vector<SpinReward>& rewards, OrderedMap<int, int>& idToCount) const {
    // The total also takes the rows that are used up, so that they hold back a fresh start.
    std::vector<std::pair<int, int>> candidates;
    int total = 0;
    for (int i = 0; i < std::ssize(rewards); ++i) {
        const int left = rewards[i].weight - idToCount.ValueOr(rewards[i].rewardId, 0);
        if (left >= 1) candidates.emplace_back(i, left);
        // Negative when a count has passed the row's weight, as can happen when rows share a
        // rewardId: weights 3 and 1 with a shared count of 2 give 1 and -1, a total of 0, and the
        // counts start over although the first row had one draw left.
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
        // The draw after a reset ignores the weights, and its own count is then the only one.
        idToCount.clear();
        picked = random_.Range(0, static_cast<int>(rewards.size()));
    }
    ++idToCount[rewards.at(picked).rewardId];
    return picked;
}

bool SpinRewardProvider::IsFirstSpin() const {
    return !peers_.prefs.GetBool(kFirstSpinMade);
}

std::vector<SpinReward> SpinRewardProvider::GetRewards(DailySpinWheelType type) const {
    std::vector<SpinReward> rows;
    for (const auto& row : peers_.settings.GetRewards()) {
        if (row->wheelType == type) rows.push_back(*row);
    }
    // Trimmed before the positions are merged, so that a row dropped here cannot win a position
    // from one that stays.
    peers_.rewards.TrimLockedRewards(rows);

    std::vector<SpinReward> wheel;
    for (const SpinReward& row : rows) {
        const auto kept = std::find_if(wheel.begin(), wheel.end(),
                                       [&](const SpinReward& other) { return other.position == row.position; });
        // On equal importance the earlier row stays: importances 1, 2, 2 at one position leave the
        // second row.
        if (kept == wheel.end()) {
            wheel.push_back(row);
        } else if (row.importance > kept->importance) {
            *kept = row;
        }
    }

    if (IsFirstSpin() && !wheel.empty()) {
        const auto rewind = std::find_if(wheel.begin(), wheel.end(),
                                         [](const SpinReward& row) { return row.Type() == RewardType::REWIND; });
        // One row makes room for the joker, so the number of slots stays the same. Without a
        // rewind it is the first in the settings' order, as the sort comes later.
        wheel.erase(rewind != wheel.end() ? rewind : wheel.begin());
        SpinReward joker;
        joker.type = EnumName(RewardType::REWIND);
        joker.quantity = 1;
        wheel.push_back(joker);
    }

    // Stable, so that the service and the popup, which each build the wheel, see the same slots: an insertion sort.
    const auto isBefore = [](const SpinReward& a, const SpinReward& b) { return a.position < b.position; };
    for (auto next = wheel.begin(); next != wheel.end(); ++next) {
        // Everything before next is already sorted. upper_bound puts a row behind its equals, and
        // rotate shifts the rest up by one.
        std::rotate(std::upper_bound(wheel.begin(), next, *next, isBefore), next, next + 1);
    }
    return wheel;
}

int SpinRewardProvider::DrawReward(const std::vector<SpinReward>& rewards) const {
    // The joker is returned without going through the picker, so it uses up none of the counted
    // draws.
    if (IsFirstSpin()) {
        const auto joker = std::find_if(rewards.begin(), rewards.end(), IsJoker);
        if (joker != rewards.end()) return static_cast<int>(joker - rewards.begin());
    }
    return picker_.Pick(rewards, peers_.state.GameState().spins.idToCount);
}

// provider_ is built from peers_, not from the moved-from argument, so peers_ has to stay declared
// ahead of it.
SpinService::SpinService(LifetimeRef lifetime, IRandom& random, Peers peers)
    : peers_(std::move(peers)), lifetime_(lifetime), provider_(peers_.wheel, random) {
    EntranceRegisterActionService& entrance = peers_.entrance;
    entrance.RegisterDeepLink(lifetime_, [this] { return TryOpenSpin(); }, DeepLink::window_daily_spin);
    entrance.Register(lifetime_, [this] { return OpenSpinWhenAdOrFreeSpinReady(); }, EntranceOrder::DailySpin,
                      {EntranceListType::Startup, EntranceListType::Map});
    peers_.continues.OnNewDay().Subscribe(lifetime_, [this] { ResetSpinCapCounter(); });
    peers_.unlocks.Spin().OnUnlock().Subscribe(lifetime_, [this](UnlockState state) { OnSpinUnlocked(state); });
}

const Parameters& SpinService::Values() const {
    return peers_.wheel.settings.GetParameters();
}

GamerStats& SpinService::Stats() const {
    return peers_.wheel.state.GameState().stats;
}

// Zero or less means that the spin is due. With a claim at 1,000 and a cap of 500, this gives 100
// at 1,400 and 0 at 1,500. Without the truly free spin, the ads service's clock answers instead.
std::int64_t SpinService::GetTimeToRefill() const {
    const Parameters& parameters = Values();
    if (!parameters.trulyFreeSpin) return peers_.ads->TimeToRefill(kPlacement);
    return Stats().dailyFreeSpinClaimTimestamp + parameters.trulyFreeSpinCap - peers_.time.Time();
}

DailySpinWheelType SpinService::WheelToOpen() const {
    const bool freeSpinDue = Values().trulyFreeSpin && GetTimeToRefill() < 1;
    return freeSpinDue ? DailySpinWheelType::FREE : DailySpinWheelType::RV;
}

// A wheel without a single row would have nothing to land on.
bool SpinService::TryOpenSpin() {
    if (peers_.unlocks.Spin().State() != UnlockState::Full) return false;
    if (provider_.GetRewards(WheelToOpen()).empty()) return false;
    onShowSpin_.Invoke();
    return true;
}

bool SpinService::CanBuy() const {
    return peers_.coins->HasCoins(Values().spinCost);
}

// Takes the price without asking CanBuy, which is left to the caller.
void SpinService::Buy() {
    peers_.coins->Consume(Values().spinCost);
}

void SpinService::OnShow() {
    rewards_ = provider_.GetRewards(wheelType_);
    reward_.reset();
    peers_.analytics->Helper().Spin().Open();
}

int SpinService::Spin(SpinState state) {
    if (rewards_.empty()) throw std::logic_error("The daily spin was spun with an empty wheel");
    const int index = provider_.DrawReward(rewards_);
    reward_ = rewards_.at(index);
    ReportSpin(state);
    onSpin_.Invoke(state);
    // Saved last: DrawReward looks for the joker only while the flag is unset, and listeners of
    // onSpin_ still see a first spin.
    peers_.wheel.prefs.SaveBool(kFirstSpinMade, true);
    return index;
}

void SpinService::WatchAd(LifetimeRef lifetime, std::function<void(const AdResult&)> onWatched) {
    IAnalyticsHelper& analytics = peers_.analytics->Helper();
    analytics.Ads().AdEvent(kPlacement, AdEventState::started);
    // onWatched gets skipped and failed results too, so the caller has to read the status. Only a
    // skip and a completion send a closing ad event.
    peers_.ads->Show(lifetime, kPlacement,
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
    peers_.analytics->Helper().Spin().Close();
    if (state == SpinState::Default) usedFreeSpin_ = false;
    // A bought spin leaves the flag as it was.
    if (state == SpinState::Free || state == SpinState::Ads) usedFreeSpin_ = true;
}

void SpinService::ReportSpin(SpinState state) {
    ISpinAnalytics& analytics = peers_.analytics->Helper().Spin();
    IPlayerPrefsService& prefs = peers_.wheel.prefs;
    // The first spin goes out as the tutorial's only, whatever its state. After that, a spin in
    // the Ads state is not reported here, since WatchAd sends its own event.
    if (!prefs.GetBool(kFirstSpinReported)) {
        prefs.SaveBool(kFirstSpinReported, true);
        analytics.TutorialSpin(Reward());
    } else if (state == SpinState::Pay) {
        analytics.PaidSpin(Reward(), Values().spinCost);
    } else if (state == SpinState::Free && wheelType_ == DailySpinWheelType::RV) {
        analytics.FreeSpin(Reward());
    } else if (state == SpinState::Free) {
        analytics.TrulyFreeSpin(Reward());
    }
}

void SpinService::ReportPrize(SpinState state) {
    ISpinAnalytics& analytics = peers_.analytics->Helper().Spin();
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
    return Stats().dailySpinDailyCapLeft < 1;
}

void SpinService::ResetSpinCapCounter() {
    Stats().dailySpinDailyCapLeft = Values().dailySpinDailyCap;
}

// The unlocker names the feature in the save only after it has told its listeners.
void SpinService::OnSpinUnlocked(UnlockState state) {
    const auto& unlocked = peers_.wheel.state.GameState().unlocks.unlockedItems;
    // A repeated unlock, which the save already names, must not refill the day's openings.
    if (state == UnlockState::Full && !List::Contains(unlocked, EnumName(UnlockType::Spin))) ResetSpinCapCounter();
}

bool SpinService::OpenSpinWhenAdOrFreeSpinReady() {
    const Parameters& parameters = Values();
    if (peers_.wheel.state.Level() < parameters.dailySpinAutoOpen || CapReachedLimit()) return false;
    if (parameters.trulyFreeSpin ? GetTimeToRefill() >= 1 : !peers_.ads->CanShow(kPlacement)) return false;
    // The entrance goes on to its later actions when the wheel did not open.
    const bool opened = TryOpenSpin();
    // Only these automatic openings use up the cap; the deep link goes straight to TryOpenSpin.
    if (opened) --Stats().dailySpinDailyCapLeft;
    return opened;
}

}  // namespace Vantor
