#pragma once

#include "app/analytics/analytics_little_helper.h"
#include "app/analytics/contracts/shop_analytics.h"

namespace Vantor {

/// The life of every ad the player meets: videos started, finished or skipped, interstitials asked for, and the
/// popups and buttons that offer a video.
class AdsAnalytics final : public IAdsAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void AdEvent(Placement placement, AdEventState state) override;
    void AdEvent(std::string_view name, std::optional<bool> videoAvailable, Placement placement) override;
    void AddAdParameters(std::optional<bool> videoAvailable, std::string_view st2) override;
    void InterstitialEvent(Placement placement, InterstitialType type, std::string_view name) override;
    void OnAdShown(Placement placement, AdStatus status, InterstitialType type) override;
    void LosingFlowAdEvent(std::string_view name, std::string_view noMovesType) override;

private:
    /// "st1" and "st2" of a placement's button and popup events, and its ad parameters; nothing for the others.
    void AddPlacementParameters(Builder& event, Placement placement, std::optional<bool> videoAvailable);
};

}  // namespace Vantor
