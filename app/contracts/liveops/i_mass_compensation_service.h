#pragma once

#include "app/contracts/primitives.h"

namespace Vantor {

/// Hands out the game server's gifts. It works through its entrance action and its own popup alone.
class IMassCompensationService {
public:
    virtual ~IMassCompensationService() = default;
};

}  // namespace Vantor
