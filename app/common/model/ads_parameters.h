#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/common/model/placement.h"

namespace Vantor {

struct AdsData {
    Placement placement = Placement::AddMoves;
    std::string placementId;  ///< the ad network's name for it

    static void Members(auto& member) {
        member("placement", &AdsData::placement);
        member("PlacementId", &AdsData::placementId);
    }
};

struct AdsParameters {
    std::vector<AdsData> ads;

    /// The first entry that matches, or null.
    const AdsData* GetAdsData(Placement placement) const;
    const AdsData* GetAdsData(std::string_view placementId) const;

    static void Members(auto& member) { member("ads", &AdsParameters::ads); }
};

}  // namespace Vantor
