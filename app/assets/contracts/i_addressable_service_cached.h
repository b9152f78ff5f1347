#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/assets/contracts/i_addressable_service.h"
#include "engine/scene/sprite.h"

namespace Vantor {

/// The downloaded templates and sprites that are in memory, by name. Asking never starts a download.
class IAddressableServiceCached : public IAddressableService {
public:
    /// The path under which the engine's template library holds it.
    virtual std::optional<std::string> TryGetTemplateFromCache(std::string_view name) const = 0;
    /// Empty when there is none.
    virtual Sprite TryGetSpriteFromCache(std::string_view name) const = 0;
    virtual bool IsCached(std::string_view name) const = 0;
};

}  // namespace Vantor
