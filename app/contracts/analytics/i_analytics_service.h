#pragma once

#include <string>

#include "app/contracts/analytics/i_analytics_helper.h"
#include "app/contracts/primitives.h"

namespace Vantor {

/// Nothing reached through it fails towards its caller: trouble costs one event at most.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual IAnalyticsHelper& Helper() = 0;
    /// Empty while the analytics library has none.
    virtual std::string VdaUserId() const = 0;
};

}  // namespace Vantor
