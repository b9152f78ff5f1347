#pragma once

#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "gameplay/level/enums.h"
#include "shared/money.h"
#include "shared/ordered_map.h"

namespace Vantor {

/// The milestones that are reported for install attribution.
class IAppsFlyerHelper {
public:
    virtual ~IAppsFlyerHelper() = default;

    virtual void AppLaunched() = 0;
    virtual void FbConnected() = 0;

    virtual void LevelStart(int level) = 0;
    virtual void GameStart() = 0;
    virtual void BoostUse(BoostType boost) = 0;
    virtual void RewardRushStarted() = 0;
    virtual void RewardRushMidLevel() = 0;
    virtual void RewardRushFinished() = 0;

    virtual void Payment(Money value, std::string_view isoCurrencyCode, int quantity) = 0;
    /// The player's first and second purchase.
    virtual void FTD(Money priceInCents) = 0;
    virtual void STD(Money priceInCents) = 0;
    virtual void PurchasedSpecialPackage() = 0;

    /// Call all three after each completed ad; each decides whether its milestone is reached.
    virtual void FourAdsIn3H() = 0;
    virtual void ElevenAdsIn24H() = 0;
    virtual void OneAdsIn3HSixAdsIn24H() = 0;
};

class IAppsFlyerService {
public:
    virtual ~IAppsFlyerService() = default;

    virtual void Init() = 0;
    /// Empty while this installation has no attribution id.
    virtual std::string UserId() const = 0;
    /// Waits for the player's consent. Dropped before `Init`, and in a build without attribution.
    virtual void TrackRichEvent(std::string key, OrderedMap<std::string, std::string> values) = 0;
    virtual IAppsFlyerHelper& Helper() = 0;
};

}  // namespace Vantor
