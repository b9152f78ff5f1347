#pragma once

#include "app/common/model/placement.h"
#include "app/shop/contracts/ad_result.h"

namespace Vantor {

/// To be told of every ad by whoever shows it. Only the developer build has one, in a slot of the process.
class IAdObserver {
public:
    virtual ~IAdObserver() = default;

    virtual void OnShowAd(Placement placement, AdType type) = 0;
    virtual void OnAdResult(Placement placement, AdType type, const AdResult& result) = 0;
};

}  // namespace Vantor
