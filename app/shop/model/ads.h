/*
 * Describes the configuration rows of ad placements. A common base holds the placement and its
 * switch, and the two derived rows add either a level, caps and prizes or a condition, a segment
 * and a cooldown.
 */
#pragma once

#include <cstdint>

#include "app/common/model/content/kestrel_config.h"
#include "app/common/model/placement.h"

namespace Vantor {

struct BaseAds : KestrelStaticData {
    Placement type = Placement::AddMoves;
    bool active = false;

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("type", &BaseAds::type);
        member("active", &BaseAds::active);
    }
};

/// A rewarded placement. The caps count the ads watched within `capTime`.
struct Ads : BaseAds {
    int minLevel = 0;
    int nonPayerCap = 0;
    int nonPayerPrize = 0;
    int payerCap = 0;
    int payerPrize = 0;
    std::int64_t capTime = 0;

    static void Members(auto& member) {
        // A static `Members` hides the inherited one, so the base's list has to be called by name.
        // Without this call `type`, `active` and the fields of `KestrelStaticData` would be left
        // out of the row.
        BaseAds::Members(member);
        member("minLevel", &Ads::minLevel);
        member("nonPayerCap", &Ads::nonPayerCap);
        member("nonPayerPrize", &Ads::nonPayerPrize);
        member("payerCap", &Ads::payerCap);
        member("payerPrize", &Ads::payerPrize);
        member("capTime", &Ads::capTime);
    }
};

struct AdsInterstitial : BaseAds {
    int conditionValue = 0;
    int segmentId = 0;
    std::int64_t cooldown = 0;

    static void Members(auto& member) {
        BaseAds::Members(member);
        member("conditionValue", &AdsInterstitial::conditionValue);
        member("segmentId", &AdsInterstitial::segmentId);
        member("cooldown", &AdsInterstitial::cooldown);
    }
};

}  // namespace Vantor
