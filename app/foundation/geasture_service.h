#pragma once

#include <optional>

#include "app/common/contracts/primitives.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

enum class SwipeType { NONE, LEFT, RIGHT, UP, DOWN };

/// Recognises quick swipes, on phones only.
class GeastureService final {
public:
    explicit GeastureService(Runtime& runtime) : runtime_(runtime) {}

    Event<SwipeType>& OnSwipe() { return onSwipe_; }
    bool IsActive() const { return isActive_; }
    /// Either way it forgets the touch in progress.
    void SetActive(bool isActive);
    void Update();

private:
    Runtime& runtime_;
    Event<SwipeType> onSwipe_;
    std::optional<double> touchStartTime_;
    bool isActive_ = false;
};

}  // namespace Vantor
