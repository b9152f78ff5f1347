#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Asks for permission to send notifications, after the daily spin.
class IIosPromptService {
public:
    virtual ~IIosPromptService() = default;

    /// Takes whether the player allowed them.
    using Answer = std::function<void(bool)>;

    virtual bool CanShowSpinPrompt() const = 0;
    /// `onClose` runs once, and at once where the platform does not ask.
    virtual void ShowSpinPrompt(LifetimeRef lifetime, std::function<void()> onClose) = 0;
    /// Asks for the popup that puts the question.
    virtual Event<Answer>& OnShowSpinNotification() = 0;
};

}  // namespace Vantor
