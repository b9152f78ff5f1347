#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/framework/core/dispatch.h"
#include "app/framework/z_framework.h"
#include "app/shop/contracts/ad_result.h"

namespace Vantor {

/// How a shown ad ended.
CARPOOL_ENUM(ZAdResult, None, Completed, Skipped, Failed, Capped);

/// An ad has been loaded for the placement.
struct AdsManagerFetchCallbackData {
    std::string providerId;
    std::string placementId;
};

struct SimulatedAd {
    AdType type = AdType::Interstitial;
    std::string placementId;
    bool personalized = false;
};

/// Shows what stands in for an ad. The screen says that it is simulated.
class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    /// Calls back once, when the ad has closed.
    virtual void ShowAd(const SimulatedAd& ad, std::function<void(ZAdResult)> onClosed) = 0;
    /// A page of facts about the mediation.
    virtual void ShowDebuggingSuite(const std::string& report) = 0;
};

/// The local ad network. Each placement has an ad while there is a presenter and no other ad is open; a shown ad is
/// used up, and the next one is loaded a moment later.
class R3IMediation {
public:
    explicit R3IMediation(ZFramework& framework) : framework_(framework) {}

    GuestSlot<IAdPresenter>& Presenter() { return presenter_; }

    /// Starts as soon as the game's analytics have.
    void Init();
    bool IsInitialized() const;
    void OpenDebuggingSuite();

    bool HasAd(const std::string& placementId) const;
    void Show(AdType type, const std::string& placementId, std::function<void(ZAdResult)> onEnded);
    /// Raised when a placement's ad has been loaded again.
    Event<const AdsManagerFetchCallbackData&>& OnAdFetch() { return onAdFetch_; }

    void SimulateNoFill(bool noFill) { noFill_ = noFill; }
    /// The next ad ends so without being shown.
    void SimulateResult(std::optional<ZAdResult> result) { simulatedResult_ = result; }
    /// No placement has an ad for so long; then each is loaded again.
    void SimulateNotReady(double seconds);

private:
    ZFramework& framework_;
    GuestSlot<IAdPresenter> presenter_;
    LifetimeRef showing_;  // the presenter's, while an ad is open
    bool asked_ = false;
    void Load(const std::string& placementId, double seconds);

    std::set<std::string> unloaded_;
    bool noFill_ = false;
    std::optional<ZAdResult> simulatedResult_;
    int shown_ = 0;
    Event<const AdsManagerFetchCallbackData&> onAdFetch_;
};

class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    virtual std::string Id() const = 0;
    virtual bool CanShow(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId, std::function<void(ZAdResult)> onEnded) = 0;
};

template <AdType Type>
class MediatedAdProvider final : public IAdProvider {
public:
    explicit MediatedAdProvider(ZFramework& framework) : mediation_(framework.Mediation()) {}

    std::string Id() const override { return "R3I"; }
    bool CanShow(const std::string& placementId) const override { return mediation_.HasAd(placementId); }
    void Show(const std::string& placementId, std::function<void(ZAdResult)> onEnded) override {
        mediation_.Show(Type, placementId, std::move(onEnded));
    }

private:
    R3IMediation& mediation_;
};

using InterstitialProvider = MediatedAdProvider<AdType::Interstitial>;
using RewardedProvider = MediatedAdProvider<AdType::Rewarded>;

/// For the developer console: shows nothing, and completes in the next frame.
class EditorAdProvider : public IAdProvider {
public:
    EditorAdProvider(ZFramework& framework, std::string id) : framework_(framework), id_(std::move(id)) {}

    std::string Id() const override { return id_; }
    bool CanShow(const std::string&) const override { return true; }
    void Show(const std::string& placementId, std::function<void(ZAdResult)> onEnded) override;

private:
    ZFramework& framework_;
    std::string id_;
};

struct InterstitialEditorAdProvider final : EditorAdProvider {
    explicit InterstitialEditorAdProvider(ZFramework& framework)
        : EditorAdProvider(framework, "InterstitialEditorAdProvider") {}
};

struct RewardedEditorAdsProvider final : EditorAdProvider {
    explicit RewardedEditorAdsProvider(ZFramework& framework)
        : EditorAdProvider(framework, "RewardedEditorAdsProvider") {}
};

}  // namespace Vantor
