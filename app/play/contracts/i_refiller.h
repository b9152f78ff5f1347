#pragma once

#include <cstdint>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// The clock that gives back one life, or one fuel, at a time. Times are in milliseconds.
class IRefiller {
public:
    virtual ~IRefiller() = default;

    virtual std::int64_t RefillDuration() const = 0;
    /// Left until the next one; may be negative.
    virtual std::int64_t Time() const = 0;
    /// Carries `Time`, about once a second.
    virtual Event<std::int64_t>& OnTimeChanged() = 0;
};

}  // namespace Vantor
