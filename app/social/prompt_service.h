#pragma once

#include <memory>

#include "app/common/contracts/primitives.h"
#include "app/social/contracts/i_ios_prompt_service.h"

namespace Vantor {

class IAnalyticsService;
class IApplication;
class IGameStateService;
class IOneSignalService;
class ISettingsService;
class TimeService;

/// On an iPhone: the game's own popup asks first, and only a player who agrees there sees the device's question. One
/// who declines is asked again after the cooldown; one who agreed never again.
class IosPromptService final : public IIosPromptService {
public:
    IosPromptService(IGameStateService& state, const TimeService& time, IAnalyticsService& analytics,
                     const ISettingsService& settings, IOneSignalService& push)
        : state_(state), time_(time), analytics_(analytics), settings_(settings), push_(push) {}

    bool CanShowSpinPrompt() const override;
    void ShowSpinPrompt(LifetimeRef lifetime, std::function<void()> onClose) override;
    Event<Answer>& OnShowSpinNotification() override { return onShowSpinNotification_; }

private:
    void OnAnswer(bool allowed);
    /// `asked` says whether the device's question was put.
    void OnPromptResponse(bool granted, bool asked);

    IGameStateService& state_;
    const TimeService& time_;
    IAnalyticsService& analytics_;
    const ISettingsService& settings_;
    IOneSignalService& push_;
    Event<Answer> onShowSpinNotification_;
    LifetimeRef closeLifetime_;
    std::function<void()> onClose_;
    Lifetime lifetime_;
};

/// Everywhere else the device grants notifications without asking, so the game never asks either.
class DefaultPromptService final : public IIosPromptService {
public:
    bool CanShowSpinPrompt() const override { return true; }
    void ShowSpinPrompt(LifetimeRef lifetime, std::function<void()> onClose) override;
    Event<Answer>& OnShowSpinNotification() override { return onShowSpinNotification_; }

private:
    Event<Answer> onShowSpinNotification_;
};

/// The one for the device that the game runs on.
std::unique_ptr<IIosPromptService> CreateIosPromptService(const IApplication& app, IGameStateService& state,
                                                          const TimeService& time, IAnalyticsService& analytics,
                                                          const ISettingsService& settings, IOneSignalService& push);

}  // namespace Vantor
