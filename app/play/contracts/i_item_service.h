#pragma once

#include <cstdint>
#include <functional>

#include "app/common/contracts/primitives.h"
#include "app/common/model/item_type.h"
#include "app/state/contracts/i_items.h"

namespace Vantor {

/// Keeps a timed item's count in step with its time: 1 while it runs, 0 within a second of its end.
class IItemService {
public:
    virtual ~IItemService() = default;

    virtual IItems& Items() = 0;
    virtual bool ItemExists(ItemType type) const = 0;

    virtual Subscription SubscribeToSetCount(LifetimeRef lifetime, ItemType type,
                                             std::function<void(int count)> action) = 0;
    /// The time is when the item ends, on the app clock.
    virtual Subscription SubscribeToSetTime(LifetimeRef lifetime, ItemType type,
                                            std::function<void(std::int64_t time)> action) = 0;
};

}  // namespace Vantor
