/*
 * Declares the tutorial reporter, whose only state of its own is the last completed step, shared
 * by the step and popup events.
 */
#pragma once

#include "app/analytics/analytics_little_helper.h"
#include "app/analytics/contracts/screen_analytics.h"

namespace Vantor {

// The helper is a private base, so callers see only the ITutorialAnalytics methods, while Peers
// and Send stay internal.
class TutorialAnalytics final : public ITutorialAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void ShowTutorialPopup(GameLocation location, std::string_view lockitKey) override;
    void CloseTutorialPopup(GameLocation location, std::string_view lockitKey) override;
    void ShowTutorial(std::string_view name, std::string_view st2) override;
    void TutorialStepCompleted(std::string_view name, int step) override;
    void TutorialFinished(int stepAmount) override;
    void ShowFullScreenPopup(std::string_view unlockedFeature, std::string_view buttonLockit) override;
    void CloseFullScreenPopup(std::string_view unlockedFeature, std::string_view buttonLockit) override;

private:
    void PopupEvent(std::string_view name, GameLocation location, std::string_view lockitKey) const;
    void FullScreenEvent(std::string_view name, std::string_view unlockedFeature, std::string_view buttonLockit) const;
    void AddFlow(Builder& event) const;

    // Counts from 0 and is also 0 before the first step and after a finished tutorial; PopupEvent
    // adds 1 when it sends it.
    int lastTutorialStep_ = 0;
};

}  // namespace Vantor
