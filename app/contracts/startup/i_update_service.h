#pragma once

#include <functional>

#include "app/contracts/primitives.h"

namespace Vantor {

/// Brings the content and the player's state up to date, at launch and after a sign-in.
class IUpdateService {
public:
    virtual ~IUpdateService() = default;

    /// Raised at every `Load`.
    virtual Event<>& OnUpdate() = 0;
    /// A run has finished, and no other is waiting.
    virtual Event<>& OnComplete() = 0;
    /// A run cannot go on; carries the action that tries again.
    virtual Event<std::function<void()>>& OnShowConnect() = 0;

    /// During a run, it asks for another one afterwards.
    virtual void Load() = 0;
};

}  // namespace Vantor
