/*
 * Declares the reporters for the launch phase: consent prompts, the asset update and the first
 * level's loading. The consent reporter is driven mostly by events it subscribes to, while the
 * other two wait to be called.
 */
#pragma once

#include "app/analytics/analytics_little_helper.h"
#include "app/analytics/contracts/startup_analytics.h"
#include "app/analytics/vda_wrapper.h"

namespace Vantor {

class ZebConsenstsEvents;
class ZPolicyGuard;

class GDPRAnalytics final : public IGDPRAnalytics, private AnalyticsLittleHelper {
public:
    /// Without `vda` it reports nothing.
    GDPRAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder, const VdaWrapper* vda);

    void AdsPersonalizationConsent(bool adsAccepted) override;

private:
    void WatchPopups(ZebConsenstsEvents& events);
    void WatchConsentForm(ZPolicyGuard& guard);
    void SendOn(Event<>& trigger, EventHead head);
    void SendOn(Event<bool>& trigger, EventHead onYes, EventHead onNo);
    /// The player may well leave the game at a consent prompt, so these events do not wait for their batch.
    void SendNow(const EventHead& head) const;

    // May be null. The class never deletes it.
    const VdaWrapper* vda_;
    // Every subscription is made under this lifetime, since the handlers capture `this`.
    Lifetime lifetime_;
};

class AssetUpdateAnalytics final : public IAssetUpdateAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void Displayed() override { Step("asset_update_displayed"); }
    void Clicked() override { Step("asset_update_clicked"); }
    void Started() override { Step("asset_update_started"); }
    void Finished() override { Step("asset_update_finished"); }
    void Failed() override { Step("asset_update_failed"); }

private:
    // The update's stages differ in the first word alone; the rest of the head is the same, which
    // keeps them together in the reports.
    void Step(std::string_view name) const { Send({name, "launch", "asset_update"}); }
};

// Does without the helper, as it sends no event and merely starts and stops measurements.
class FirstLevelLoadingAnalytics final : public IFirstLevelLoadingAnalytics {
public:
    explicit FirstLevelLoadingAnalytics(const AnalyticsPeers& peers) : peers_(peers) {}

    void StartMeasurementFirstLevel(std::string_view measurementName) override;
    void StopMeasurementFirstLevel(std::string_view measurementName) override;

private:
    bool IsOnFirstLevel() const;

    // A copy of the peers. The state service is looked up through it at each call, so it may
    // appear after construction.
    AnalyticsPeers peers_;
};

}  // namespace Vantor
