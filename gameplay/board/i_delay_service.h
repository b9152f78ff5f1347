#pragma once

#include <functional>

#include "gameplay/level/primitives.h"
#include "shared/core/lifetime.h"
#include "shared/core/task.h"

namespace Jastrel::Gameplay {

/// The rules' clock. Nothing is called back, and no task finishes, after its lifetime has ended.
class IDelayService {
public:
    virtual ~IDelayService() = default;

    virtual void Delay(LifetimeRef lifetime, std::function<void()> onComplete, float seconds) = 0;
    virtual Task<> DelayAsync(LifetimeRef lifetime, float milliseconds) = 0;

    virtual void FramesDelay(LifetimeRef lifetime, std::function<void()> onComplete, int frames) = 0;
    virtual Task<> WaitForFramesAsync(LifetimeRef lifetime, int frames) = 0;
    /// The callback gets the frame's length in seconds.
    virtual void EachFrame(LifetimeRef lifetime, std::function<void(float)> callback) = 0;
};

}  // namespace Jastrel::Gameplay
