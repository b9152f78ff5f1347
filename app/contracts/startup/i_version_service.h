#pragma once

#include "app/contracts/primitives.h"

namespace Vantor {

/// Compares the running app and its content with what the storage offers.
class IVersionService {
public:
    virtual ~IVersionService() = default;

    /// A newer app has more levels.
    virtual bool AvailableNewLevels() const = 0;
};

}  // namespace Vantor
