#pragma once

#include <functional>

#include "app/contracts/primitives.h"

namespace Vantor {

class IMainThreadService {
public:
    virtual ~IMainThreadService() = default;

    /// From any thread. The waiting actions run every tenth of a second of game time, the newest first.
    virtual void ExecuteOnMainThread(std::function<void()> action) = 0;

    virtual void Update(float deltaTime) = 0;
};

}  // namespace Vantor
