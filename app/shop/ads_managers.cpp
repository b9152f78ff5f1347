/*
 * Decides when ads may be shown and carries their results into the player's game state. AdsWrapper
 * translates between placements and the framework's ids, while an AdsManager serves one placement:
 * it pauses the game, shows the ad through the wrapper, and lets its subclass record a completed
 * one before the shared totals change. Rewarded placements are limited by a count within a time
 * window, interstitials by sessions, payer status and a cooldown. No timer runs here: counters and
 * rows are renewed when a caller asks or an event arrives.
 */
#include "app/shop/ads_managers.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/analytics/contracts/i_apps_flyer_service.h"
#include "app/assets/audio_service.h"
#include "app/common/contracts/app_process.h"
#include "app/common/model/ads_parameters.h"
#include "app/content/model/settings.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/time_service.h"
#include "app/framework/z_ads.h"
#include "app/framework/z_analytics.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/startup/contracts/i_country_detection_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "shared/app_version.h"
#include "shared/text.h"

namespace Vantor {

// Keeps references to both the framework and the parameters, so they must outlive the wrapper.
AdsWrapper::AdsWrapper(ZFramework& framework, const AdsParameters& parameters, LifetimeRef lifetime)
    : framework_(framework), parameters_(parameters) {
    // The framework reports its own placement id; one that the parameters don't list is dropped
    // without an event.
    framework_.AdsManager().OnAdFetch().Subscribe(lifetime, [this](const AdsManagerFetchCallbackData& data) {
        if (const AdsData* ads = parameters_.GetAdsData(data.placementId)) adsFetched_.Invoke(ads->placement);
    });
}

void AdsWrapper::Init() {
    framework_.Mediation().Init();
}

// Throws for a placement without an id, as GetPlacementId does, instead of answering false.
bool AdsWrapper::IsReady(Placement placement) const {
    return framework_.AdsManager().CanShowAd(GetPlacementId(placement));
}

std::string AdsWrapper::GetPlacementId(Placement placement) const {
    const AdsData* ads = parameters_.GetAdsData(placement);
    if (ads == nullptr || ads->placementId.empty()) {
        throw std::logic_error(fmt::format("PlacementId for {} is not set! (Resources/Parameters/AdsParameters/*Ads)",
                                           EnumName(placement)));
    }
    return ads->placementId;
}

void AdsWrapper::Show(LifetimeRef lifetime, Placement placement, AdType type,
                      std::function<void(const AdResult&)> onEnded) {
    // Looked up before the banner check, so even a banner needs an id.
    const std::string id = GetPlacementId(placement);
    if (type == AdType::Banner) return;
    // The framework's codes pass unchanged, Capped (4) included, which has no name among ours.
    auto answer = [this, onEnded = std::move(onEnded)](const AdManagerCallback& callback) {
        onEnded(AdResult{static_cast<AdStatus>(callback.result), lastNetworkName_});
    };
    ZAdsManager& ads = framework_.AdsManager();
    type == AdType::Rewarded ? ads.ShowRewarded(std::move(lifetime), id, std::move(answer))
                             : ads.ShowInterstitial(std::move(lifetime), id, std::move(answer));
}

AdsManager::AdsManager(const AdsPeers& peers, AdsWrapper& wrapper, Placement placement, AdType type)
    : peers_(peers), wrapper_(wrapper), placement_(placement), type_(type) {
    // The wrapper announces fetched ads for all placements, so each manager passes on only its
    // own.
    wrapper_.AdsFetched().Subscribe(lifetime_, [this](Placement fetched) {
        if (fetched == placement_) onAdFetched_.Invoke();
    });
}

AdsStats& AdsManager::Stats() const {
    // A reference into the game state itself: writing through it changes the player's saved
    // counters, and a game state must be there.
    return peers_.state.GameState().adsStats[placement_];
}

std::int64_t AdsManager::Now() const {
    return peers_.time.Time();
}

// The analyzer loses the handler that std::function keeps on the heap, and takes it for a leak at the end.
void AdsManager::Show(std::function<void(const AdResult&)> onEnded) {
    // Pausing comes before the request, because the wrapper may answer at once, inside the call
    // below, and the answer resumes both.
    peers_.audio.Pause();
    peers_.appState->Pause();
    waitingForAnswer_ = true;
    wrapper_.Show(lifetime_, placement_, type_, [this, onEnded = std::move(onEnded)](const AdResult& result) {
        if (!waitingForAnswer_) return;
        peers_.appState->Resume();
        peers_.audio.UnPause();
        // Other statuses change no counters, but the host still gets its onEnded.
        if (result.status == AdStatus::Completed) Completed();
        onEnded(result);
    });
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

void AdsManager::Completed() {
    // The subclass goes first, so a grant runs before the shared totals below have changed.
    AdsCompleted();
    GamerStats& stats = peers_.state.GameState().stats;
    // This is the player's overall time. The interstitial cooldown reads a field of the same name
    // in the placement's own AdsStats.
    stats.lastWatchedAdTime = Now();
    ++stats.completedAdsCount;
    IAppsFlyerHelper& attribution = peers_.attribution->Helper();
    attribution.FourAdsIn3H();
    attribution.ElevenAdsIn24H();
    attribution.OneAdsIn3HSixAdsIn24H();
}

RewardedManager::RewardedManager(const AdsPeers& peers, AdsWrapper& wrapper, Placement placement, Grant grant)
    : AdsManager(peers, wrapper, placement, AdType::Rewarded), grant_(std::move(grant)) {
    // Reads the level and the content at once, so both must be available when the manager is
    // built.
    FindAd();
}

// Of the rows that the player's level has reached, the one of the highest level; of equal ones the last in the table.
// Without any, the row stays as it was.
void RewardedManager::FindAd() {
    const int level = Peers().state.Level();
    std::shared_ptr<const Ads> found;
    for (const auto& row : RowsOf(Peers().settings.Content().ads)) {
        if (!row->active || row->type != GetPlacement() || row->minLevel > level) continue;
        // With rows from levels 1, 10 and 20 and a player at level 12, the row of 10 wins. Using
        // >= rather than > lets a later row replace an equal one.
        if (!found || row->minLevel >= found->minLevel) found = row;
    }
    if (found) current_ = found;
}

std::int64_t RewardedManager::TimeToRefill() const {
    // With a capTime of 3600 and a count started at 1000, the answer at 4000 is 600. It turns
    // negative once the window is over.
    return (current_ ? current_->capTime : 0) + Stats().startCountigTime - Now();
}

void RewardedManager::TryResetCounter() {
    // Exactly 0 left already counts as over. The start time stays, since the next completed video
    // sets it anew.
    if (TimeToRefill() < 1) Stats().watched = 0;
}

bool RewardedManager::CapReached() {
    // Without a row there is no allowance, so IsActive is false.
    if (!current_) return true;
    // An expired window is cleared here, before the comparison, so asking can change the game
    // state. With a cap of 5, the fifth video closes the placement until the window ends.
    TryResetCounter();
    const int cap = Peers().payer->IsPayer() ? current_->payerCap : current_->nonPayerCap;
    return Stats().watched >= cap;
}

int RewardedManager::Reward() const {
    if (!current_) return 0;
    return Peers().payer->IsPayer() ? current_->payerPrize : current_->nonPayerPrize;
}

void RewardedManager::AdsCompleted() {
    AdsStats& stats = Stats();
    // The window starts at the first video counted, not the latest, so further videos don't
    // prolong it.
    if (++stats.watched == 1) stats.startCountigTime = Now();
    if (grant_) grant_(Peers(), Reward());
}

InterstitialManager::InterstitialManager(const AdsPeers& peers, AdsWrapper& wrapper, Placement placement)
    : AdsManager(peers, wrapper, placement, AdType::Interstitial) {
    // The row may change with a new game state or a purchase. Both peers are used right here, so
    // the purchase service must already be set.
    peers.state.OnGameStateSet().Subscribe(lifetime_, [this] { FindAd(); });
    peers.purchases->OnPurchaseCompleted().Subscribe(lifetime_, [this](const PurchaseInfo&) { FindAd(); });
}

void InterstitialManager::FindAd() {
    // Until the country is known, the row stays as it was. IsActive searches again while it has
    // none, so detection needs no subscription.
    if (!Peers().country.IsDetected() || !IsDeviceSupported()) return;
    const bool disabled = Peers().state.HasGameState() && Peers().state.GameState().forceDisableAds;
    // Disabled ads drop a row found earlier. Before a game state exists, ads don't count as
    // disabled.
    interstitial_ =
        disabled ? nullptr : FindRow(Peers().settings.Content().adsInterstitial, [this](const AdsInterstitial& row) {
            return row.active && row.type == GetPlacement();
        });
}

// One model's driver cannot show them.
bool InterstitialManager::IsDeviceSupported() const {
    const IApplication& app = *Peers().app;
    const std::string gpu = Jastrel::Shared::ToLower(app.GPU());
    // All the conditions must hold together: a Moto with an Adreno 506 is refused on Android 8 but
    // accepted on Android 9.
    const bool broken = app.Platform() == RuntimePlatform::Android &&
                        Jastrel::Shared::ToLower(app.DeviceModel()).find("moto") != std::string::npos &&
                        gpu.find("adreno") != std::string::npos && gpu.find("506") != std::string::npos &&
                        app.OS().find("Android OS 8") != std::string::npos;
    return !broken;
}

bool InterstitialManager::IsActive() {
    if (!interstitial_ || interstitial_->type != GetPlacement()) FindAd();
    // The row is tested first because Condition reads its value. Condition also needs a game
    // state, which is not checked here.
    if (!interstitial_ || !Condition(interstitial_->conditionValue) || Peers().payer->IsPayer()) return false;
    // With the last ad at 1000 and a cooldown of 300, this is false at 1299 and true from 1300 on.
    return Now() - Stats().lastWatchedAdTime - interstitial_->cooldown >= 0;
}

// Players who installed long ago and are far on skip the sessions.
bool InterstitialManager::Condition(int condition) const {
    GameState& state = Peers().state.GameState();
    if (state.playerAnalytics.SessionCount(Peers().process.Framework().AnalyticsVDA().SessionId()) >= condition)
        return true;
    const AppVersion installed = AppVersion::Parse(Peers().prefs.GetString("install_version"));
    // Version 2.4.0 itself still counts as long ago, while level 100 is not yet far enough: 101 is
    // the first that passes.
    return !(installed > AppVersion::Number(2, 4, 0)) && state.playerProgress.Level() > 100;
}

int InterstitialManager::Reward() const {
    throw std::logic_error("Cannot call Reward() on InterstitialManager");
}

// Can be called at any stage: without a row or a game state, the values concerned are left blank.
std::string InterstitialManager::ToString() const {
    constexpr std::string_view kName = "InterstitialManager";
    IGameStateService& states = Peers().state;
    const std::string sessions = states.HasGameState() ? std::to_string(states.GameState().playerAnalytics.SessionCount(
                                                             Peers().process.Framework().AnalyticsVDA().SessionId()))
                                                       : std::string();
    return fmt::format(
        "[{0}] Current ad-id: {1}\n[{0}] Current ad-value: {2}\n[{0}] Current session count: {3}\n"
        "[{0}] Detected country: {4}",
        kName, interstitial_ ? std::to_string(interstitial_->id) : std::string(),
        interstitial_ ? std::to_string(interstitial_->conditionValue) : std::string(), sessions,
        Peers().country.CountryCode());
}

void InterstitialManager::AdsCompleted() {
    // Starts the cooldown that IsActive measures, for this placement alone. An ad that ends
    // without completing leaves it untouched.
    Stats().lastWatchedAdTime = Now();
}

}  // namespace Vantor
