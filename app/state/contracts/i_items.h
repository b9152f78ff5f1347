#pragma once

#include <cstdint>

#include "app/common/contracts/primitives.h"
#include "app/common/model/item_type.h"

namespace Vantor {

/// The counted and timed items in the player's state. It does not save.
class IItems {
public:
    virtual ~IItems() = default;

    /// Both carry the value that was stored.
    virtual Event<ItemType, int>& OnSetCount() = 0;
    virtual Event<ItemType, std::int64_t>& OnSetTime() = 0;

    virtual int GetCount(ItemType type) const = 0;
    /// Never stores less than 0.
    virtual void SetCount(ItemType type, int count) = 0;
    void ChangeCount(ItemType type, int delta) { SetCount(type, GetCount(type) + delta); }

    /// When the item ends, or the present if it already has.
    virtual std::int64_t GetTime(ItemType type) const = 0;
    /// Stores 0 for a time that is not in the future.
    virtual void SetTime(ItemType type, std::int64_t time) = 0;
    void ChangeTime(ItemType type, std::int64_t delta) { SetTime(type, GetTime(type) + delta); }
};

}  // namespace Vantor
