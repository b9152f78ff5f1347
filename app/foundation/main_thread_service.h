#pragma once

#include <mutex>
#include <vector>

#include "app/contracts/foundation/i_main_thread_service.h"

namespace Vantor {

class MainThreadService final : public IMainThreadService {
public:
    void ExecuteOnMainThread(std::function<void()> action) override;
    void Update(float deltaTime) override;

private:
    static constexpr float kUpdateInterval = 0.1F;

    std::mutex mutex_;
    std::vector<std::function<void()>> arrived_;
    std::vector<std::function<void()>> stack_;  // a member, so that an action that throws leaves the rest for later
    float nextUpdateTime_ = kUpdateInterval;
};

}  // namespace Vantor
