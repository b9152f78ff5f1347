#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

class IRestartable {
public:
    virtual ~IRestartable() = default;

    /// Replaces every service and view at the end of this frame.
    virtual void RestartGame() = 0;
};

}  // namespace Vantor
