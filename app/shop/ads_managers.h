#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/common/contracts/service_slots.h"
#include "app/common/model/placement.h"
#include "app/shop/contracts/ad_result.h"

namespace Vantor {

struct Ads;
struct AdsInterstitial;
struct AdsParameters;
struct AdsStats;
class AppProcess;
class IAnalyticsService;
class AppStateService;
class IApplication;
class IAppsFlyerService;
class AudioService;
class ICoinsService;
class ICountryDetectionService;
class IGameStateService;
class ILevelService;
class ILifeService;
class IPayerStatsService;
class IPlayService;
class IPlayerPrefsService;
class IPurchaseService;
class ISettingsService;
class TimeService;
class ZFramework;

/// What the ads and their placements use, and what a watched video's grant hands out.
struct AdsPeers {
    AppProcess& process;
    ISettingsService& settings;
    IGameStateService& state;
    const TimeService& time;
    AudioService& audio;
    ICountryDetectionService& country;
    IPlayerPrefsService& prefs;
    ILevelService& levels;
    Late<IPlayService> play;
    Late<AppStateService> appState;
    Late<IApplication> app;
    Late<IPayerStatsService> payer;
    Late<IPurchaseService> purchases;
    Late<IAppsFlyerService> attribution;
    Late<ICoinsService> coins;
    Late<ILifeService> lives;
    Late<IAnalyticsService> analytics;
};

/// Speaks to the framework's ads manager by the placement ids of the ads parameters.
class AdsWrapper {
public:
    AdsWrapper(ZFramework& framework, const AdsParameters& parameters, LifetimeRef lifetime);

    void Init();
    /// Raised when the network has loaded an ad for a placement that the parameters list.
    Event<Placement>& AdsFetched() { return adsFetched_; }
    bool IsReady(Placement placement) const;
    /// Calls back once, at once when nothing can be shown. A banner is never shown and never answers.
    void Show(LifetimeRef lifetime, Placement placement, AdType type, std::function<void(const AdResult&)> onEnded);
    /// Throws when the parameters give the placement no id: that is a fault of the build.
    std::string GetPlacementId(Placement placement) const;

private:
    ZFramework& framework_;
    const AdsParameters& parameters_;
    std::string lastNetworkName_;
    Event<Placement> adsFetched_;
};

/// Decides one placement: whether an ad may be offered, what it gives, and what a watched one changes in the state.
class AdsManager {
public:
    AdsManager(const AdsPeers& peers, AdsWrapper& wrapper, Placement placement, AdType type);
    virtual ~AdsManager() = default;

    Placement GetPlacement() const { return placement_; }
    AdType Type() const { return type_; }
    Event<>& OnAdFetched() { return onAdFetched_; }
    bool IsReady() const { return wrapper_.IsReady(placement_); }
    /// Pauses the game and its sound until the ad has ended; a completed one is counted and rewarded before
    /// `onEnded`.
    void Show(std::function<void(const AdResult&)> onEnded);

    /// Chooses the placement's row of the content again.
    virtual void FindAd() = 0;
    virtual bool IsActive() = 0;
    virtual bool Exists() const = 0;
    virtual bool CapReached() = 0;
    virtual std::int64_t TimeToRefill() const = 0;
    virtual int Reward() const = 0;

protected:
    virtual void AdsCompleted() = 0;

    const AdsPeers& Peers() const { return peers_; }
    AdsStats& Stats() const;
    std::int64_t Now() const;

private:
    void Completed();

    const AdsPeers& peers_;
    AdsWrapper& wrapper_;
    Placement placement_;
    AdType type_;
    bool waitingForAnswer_ = false;
    Event<> onAdFetched_;
    Lifetime lifetime_;
};

/// A rewarded placement: the row of `Ads` for the player's level caps the videos watched in a window of time.
class RewardedManager final : public AdsManager {
public:
    /// Hands out what a watched video gives beyond the host's own reaction; it may do nothing.
    using Grant = std::function<void(const AdsPeers&, int reward)>;

    RewardedManager(const AdsPeers& peers, AdsWrapper& wrapper, Placement placement, Grant grant);

    void FindAd() override;
    bool IsActive() override { return !CapReached(); }
    bool Exists() const override { return current_ != nullptr; }
    bool CapReached() override;
    std::int64_t TimeToRefill() const override;
    /// 0 without a row, since some popups ask without asking `Exists` first.
    int Reward() const override;

private:
    void AdsCompleted() override;
    void TryResetCounter();

    Grant grant_;
    std::shared_ptr<const Ads> current_;  // kept when no row fits any more
};

/// An interstitial placement: the first row of `AdsInterstitial` for it, after enough sessions and its cooldown, and
/// never for a payer.
class InterstitialManager final : public AdsManager {
public:
    InterstitialManager(const AdsPeers& peers, AdsWrapper& wrapper, Placement placement);

    void FindAd() override;
    bool IsActive() override;
    bool Exists() const override { return interstitial_ != nullptr; }
    bool CapReached() override { return false; }
    std::int64_t TimeToRefill() const override { return 0; }
    /// Throws: an interstitial gives nothing.
    int Reward() const override;
    /// The row, its session condition, the player's sessions and the country, a line each.
    std::string ToString() const;

private:
    void AdsCompleted() override;
    bool Condition(int condition) const;
    bool IsDeviceSupported() const;

    std::shared_ptr<const AdsInterstitial> interstitial_;
    Lifetime lifetime_;
};

}  // namespace Vantor
