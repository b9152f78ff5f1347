#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Vantor {

class MainThreadService final {
public:
    /// From any thread. The waiting actions run every tenth of a second of game time, the newest first.
    void ExecuteOnMainThread(std::function<void()> action);
    void Update(float deltaTime);

private:
    static constexpr float kUpdateInterval = 0.1F;

    std::mutex mutex_;
    std::vector<std::function<void()>> arrived_;
    std::vector<std::function<void()>> stack_;  // a member, so that an action that throws leaves the rest for later
    float nextUpdateTime_ = kUpdateInterval;
};

}  // namespace Vantor
