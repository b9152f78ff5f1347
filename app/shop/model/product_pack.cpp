/*
 * Picks a product's id for the current store and builds the full id and the comparison key from
 * it.
 */
#include "app/shop/model/product_pack.h"

#include "app/common/model/enum_caster.h"

namespace Vantor {

std::string ProductPack::GetShortStoreId(const StoreFront& store) const {
    switch (store.kind) {
        case StoreFront::Kind::Google: return googleId;
        case StoreFront::Kind::Apple: return appleId;
        default: return {};
    }
}

std::string ProductPack::GetStoreId(const StoreFront& store) const {
    const std::string shortId = GetShortStoreId(store);
    // An empty id stays empty instead of becoming a bare prefix. On Apple, bundle `a.b` and id
    // `coins1` give `a.b.coins1`; on Google it stays `coins1`.
    return shortId.empty() ? shortId : store.GetStorePrefix() + shortId;
}

ProductPackKey ProductPack::UniqueKey(const StoreFront& store) const {
    const std::string shortId = GetShortStoreId(store);
    return {shortId, store.GetStorePrefix() + shortId, name};
}

RewardType ExchangePack::BonusType() const {
    return EnumCaster::ToEnum(saleBonusType, RewardType::NONE);
}

}  // namespace Vantor
