#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

enum class SwipeType { NONE, LEFT, RIGHT, UP, DOWN };

/// Recognises quick swipes, on phones only.
class IGeastureService {
public:
    virtual ~IGeastureService() = default;

    virtual Event<SwipeType>& OnSwipe() = 0;

    virtual bool IsActive() const = 0;
    /// Either way it forgets the touch in progress.
    virtual void SetActive(bool isActive) = 0;

    virtual void Update() = 0;
};

}  // namespace Vantor
