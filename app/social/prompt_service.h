#pragma once

#include <memory>

#include "app/common/contracts/i_car_services.h"
#include "app/social/contracts/i_ios_prompt_service.h"

namespace Vantor {

/// On an iPhone: the game's own popup asks first, and only a player who agrees there sees the device's question. One
/// who declines is asked again after the cooldown; one who agreed never again.
class IosPromptService final : public IIosPromptService {
public:
    explicit IosPromptService(ICarServices& services) : services_(services) {}

    bool CanShowSpinPrompt() const override;
    void ShowSpinPrompt(LifetimeRef lifetime, std::function<void()> onClose) override;
    Event<Answer>& OnShowSpinNotification() override { return onShowSpinNotification_; }

private:
    void OnAnswer(bool allowed);
    /// `asked` says whether the device's question was put.
    void OnPromptResponse(bool granted, bool asked);

    ICarServices& services_;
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
std::unique_ptr<IIosPromptService> CreateIosPromptService(ICarServices& services);

}  // namespace Vantor
