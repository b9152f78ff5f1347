#pragma once

#include <string>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/common/contracts/primitives.h"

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
