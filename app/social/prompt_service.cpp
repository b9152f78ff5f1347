/*
 * Decides when the player is asked about notifications and reports the end of the asking through
 * the caller's onClose. On an iPhone, ShowSpinPrompt raises the popup event and OnAnswer records
 * the choice in the player's stats. Both choices end in OnPromptResponse, at once after a refusal
 * and after the device's own question otherwise. On other platforms onClose runs straight away.
 */
#include "app/social/prompt_service.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/model/content/parameters.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/time_service.h"
#include "app/social/contracts/i_one_signal_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"

namespace Vantor {

// The comparison is strict: a refusal at 1000 with a cooldown of 500 stores 1500, so the prompt is
// still held back at 1500 and possible again at 1501.
bool IosPromptService::CanShowSpinPrompt() const {
    const GamerStats& stats = state_.GameState().stats;
    return !stats.allowedNotifications && stats.notificationPromptTime < time_.Time();
}

// `onClose` is kept before the popup is asked for, since the popup may answer at once.
void IosPromptService::ShowSpinPrompt(LifetimeRef lifetime, std::function<void()> onClose) {
    closeLifetime_ = std::move(lifetime);
    onClose_ = std::move(onClose);
    onShowSpinNotification_.Invoke([this, alive = LifetimeRef(lifetime_)](bool allowed) {
        if (alive.Alive()) OnAnswer(allowed);
    });
    analytics_.Helper().IngamePermissionDisplayed();
}

void IosPromptService::OnAnswer(bool allowed) {
    IAnalyticsHelper& analytics = analytics_.Helper();
    GamerStats& stats = state_.GameState().stats;
    if (!allowed) {
        stats.notificationPromptTime = time_.Time() + settings_.GetParameters().iosPushCooldown;
        analytics.IngamePermissionPostponed();
        return OnPromptResponse(false, false);
    }
    push_.PromptForNotifications(lifetime_, [this](bool granted) { OnPromptResponse(granted, true); });
    // This records the agreement in the game's popup, not the device's answer, so
    // CanShowSpinPrompt stays false even if the player then refuses the device's question.
    stats.allowedNotifications = true;
    analytics.IngamePermissionGranted();
    analytics.SystemPermissionDisplayed();
}

void IosPromptService::OnPromptResponse(bool granted, bool asked) {
    if (asked) {
        IAnalyticsHelper& analytics = analytics_.Helper();
        granted ? analytics.SystemPermissionGranted() : analytics.SystemPermissionPostponed();
    }
    // The callback is taken out before it runs: it is called once at most, and a new prompt that
    // it opens can store its own onClose without losing it here.
    const auto onClose = std::exchange(onClose_, nullptr);
    if (onClose && closeLifetime_.Alive()) onClose();
}

void DefaultPromptService::ShowSpinPrompt(LifetimeRef lifetime, std::function<void()> onClose) {
    if (onClose && lifetime.Alive()) onClose();
}

std::unique_ptr<IIosPromptService> CreateIosPromptService(const IApplication& app, IGameStateService& state,
                                                          const TimeService& time, IAnalyticsService& analytics,
                                                          const ISettingsService& settings, IOneSignalService& push) {
    if (app.Platform() == RuntimePlatform::IPhone) {
        return std::make_unique<IosPromptService>(state, time, analytics, settings, push);
    }
    return std::make_unique<DefaultPromptService>();
}

}  // namespace Vantor
