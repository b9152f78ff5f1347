#pragma once

#include "app/contracts/assets/i_addressable_service_cached.h"

namespace Vantor {

/// Where nothing is ever downloaded.
class EmptyAddressableService final : public IAddressableServiceCached {
public:
    std::optional<std::string> TryGetTemplateFromCache(std::string_view) const override { return std::nullopt; }
    Sprite TryGetSpriteFromCache(std::string_view) const override { return {}; }
    bool IsCached(std::string_view) const override { return false; }
};

}  // namespace Vantor
