#pragma once

#include <functional>
#include <string>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// The nickname that rankings show. The name itself is in the saved state.
class INameService {
public:
    virtual ~INameService() = default;

    /// A placeholder of at most `length` characters.
    virtual std::string GetRandomName(int length) = 0;
    /// Asks the game server. Exactly one of the callbacks follows; either may be empty.
    virtual void SetName(LifetimeRef lifetime, std::string name, std::function<void()> onSuccess,
                         std::function<void()> onFailure) = 0;
};

}  // namespace Vantor
