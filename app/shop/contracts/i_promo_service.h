#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/shop/model/promo_offer.h"

namespace Vantor {

/// Where a promotion's popup was opened from.
CARPOOL_ENUM(PromoSource, Icon, ShopWindow, Launch, LevelLeft, RemoveAds);

/// Rotates the promotions of one kind.
class IPromoManager {
public:
    virtual ~IPromoManager() = default;

    /// Null when there is none.
    virtual std::shared_ptr<Vantor::PromoEntity> PromoEntity() const = 0;
    /// Also when the promotion stays the same, and with null when there is none.
    virtual Event<std::shared_ptr<Vantor::PromoEntity>>& OnPromoChanged() = 0;
    /// Every second, with the milliseconds left of a timed offer.
    virtual Event<std::int64_t>& OnPromoTimeChanged() = 0;
};

class IPromoService {
public:
    virtual ~IPromoService() = default;

    virtual void Update(float deltaTime) = 0;

    virtual IPromoManager& GlobalPromoManager() = 0;
    virtual IPromoManager& LevelLostPromoManager() = 0;
    virtual IPromoManager& RemoveAdsPromoManager() = 0;

    /// Moves each place on to its next promotion.
    virtual void Refresh() = 0;
    /// Whether it may show itself, as on the map.
    virtual bool CanBeShown(const PromoEntity& entity) const = 0;
    /// The scheduled promotions whose art is worth downloading.
    virtual std::vector<std::shared_ptr<PromoEntity>> GetDownloadableEntities() const = 0;
};

}  // namespace Vantor
