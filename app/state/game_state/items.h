#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/state/contracts/i_items.h"
#include "app/state/model/inventory.h"

namespace Vantor {

class Items final : public IItems {
public:
    explicit Items(IApplicationServices& services) : services_(services) {}

    Event<ItemType, int>& OnSetCount() override { return onSetCount_; }
    Event<ItemType, std::int64_t>& OnSetTime() override { return onSetTime_; }
    int GetCount(ItemType type) const override;
    void SetCount(ItemType type, int count) override;
    std::int64_t GetTime(ItemType type) const override;
    void SetTime(ItemType type, std::int64_t time) override;

private:
    OrderedMap<ItemType, InventoryItem>& Stored() const;

    IApplicationServices& services_;
    Event<ItemType, int> onSetCount_;
    Event<ItemType, std::int64_t> onSetTime_;
};

}  // namespace Vantor
