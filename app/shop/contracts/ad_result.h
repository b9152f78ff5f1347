#pragma once

#include <string>

#include "app/common/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(AdType, Banner, Interstitial, Rewarded);
CARPOOL_ENUM(AdStatus, None, Completed, Skipped, Failed);

struct AdResult {
    AdStatus status = AdStatus::None;  ///< `Failed` when no ad was shown
    std::string networkName;
};

}  // namespace Vantor
