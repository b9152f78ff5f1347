/*
 * Declares the milestone reporter, the set of services it draws on and the small record it saves.
 * Milestones without a condition go straight to `Track` from here, while the others are decided in
 * the source file. The helper holds references to the peers and to the attribution service, so
 * both must outlive it.
 */
#pragma once

#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/common/contracts/service_slots.h"
#include "shared/enum_names.h"

namespace Vantor {

class AppProcess;
class ICarFacebookService;
class ICarPlayerPrefsService;
class IContinuesPlayService;
class IGameStateService;
class ILevelService;
class ILocalStorageService;
class IPlayService;
class TimeService;
class ZEBWrapper;

/// What the attribution reaches. Those found late may be missing from a smaller container, and are then left out.
struct AttributionPeers {
    AppProcess& process;
    ILocalStorageService& storage;
    ICarPlayerPrefsService& prefs;
    TimeService& time;
    // The source of the player's consent. Without it `AppsFlyerService::Init` leaves attribution
    // switched off.
    Late<ZEBWrapper> zeb;
    Late<IContinuesPlayService> continues;
    Late<IGameStateService> state;
    Late<ILevelService> levels;
    Late<IPlayService> play;
    Late<ICarFacebookService> facebook;
};

// The names themselves are sent, through `EnumName`, so renaming a value changes the event that is
// reported.
CARPOOL_ENUM(AfEvents, af_levelstarted, FTD, STD, af_purchase, af_police_power_up, af_joker_power_up, af_clown_power_up,
             af_level_completed, app_launch_opened, fb, fb_level, level, continuous_play_3_days,
             install_day_games_started, game_finish, rewardrush_started, rewardrush_finished, rewardrush_mid_level_3_7,
             purchased_special_package, ads_11_total_f24h, ads_1_first_3h_ads_6_total_f24h, ads_4_first_3h);

struct GamesStarted {
    static constexpr std::string_view kTypeName = "GamesStarted";
    // Used for both loading and saving. Under a different key the stored count would not be found,
    // and counting would start again from 0.
    static constexpr std::string_view kSuffix = "af_games_started_count";

    int count = 0;

    static void Members(auto& member) { member("Count", &GamesStarted::count); }
};

/// Turns what happens in the game into attribution milestones.
class AppsAppsFlyerHelper final : public IAppsFlyerHelper {
public:
    // `peers` is kept by reference, so it must not be a temporary. `AppsFlyerService` passes its
    // own member.
    AppsAppsFlyerHelper(LifetimeRef lifetime, const AttributionPeers& peers, IAppsFlyerService& attribution);

    void AppLaunched() override { Track(AfEvents::app_launch_opened); }
    void FbConnected() override { Track(AfEvents::fb); }

    void LevelStart(int level) override;
    void GameStart() override;
    void BoostUse(BoostType boost) override;
    void RewardRushStarted() override { Track(AfEvents::rewardrush_started); }
    void RewardRushMidLevel() override { Track(AfEvents::rewardrush_mid_level_3_7); }
    void RewardRushFinished() override { Track(AfEvents::rewardrush_finished); }

    void Payment(Money value, std::string_view isoCurrencyCode, int quantity) override;
    // The price goes out as text in the unit the caller gives; nothing is converted here.
    void FTD(Money priceInCents) override { Track(AfEvents::FTD, {{"price_in_cents", priceInCents.ToString()}}); }
    void STD(Money priceInCents) override { Track(AfEvents::STD, {{"price_in_cents", priceInCents.ToString()}}); }
    void PurchasedSpecialPackage() override { Track(AfEvents::purchased_special_package); }

    void FourAdsIn3H() override;
    void ElevenAdsIn24H() override;
    void OneAdsIn3HSixAdsIn24H() override;

private:
    using Values = OrderedMap<std::string, std::string>;

    void AttachListeners();
    void OnLevelConquered(int level) const;
    int HoursSinceInstall() const;
    std::int64_t CompletedAds() const;
    void Track(AfEvents event, Values values = {}) const;
    void TrackNumbered(AfEvents event, int number, Values values = {}) const;

    const AttributionPeers& peers_;
    IAppsFlyerService& attribution_;
    // Loaded once at construction, then raised in memory and written back by `GameStart`.
    GamesStarted gamesStarted_;
    // Declared last and so destroyed first, while the members that the callbacks use still exist.
    Lifetime lifetime_;
};

}  // namespace Vantor
