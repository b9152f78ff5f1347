#include "app/foundation/popup_order_service.h"

#include "shared/list.h"

namespace Vantor {

void PopupOrderService::UpdateOrderList(std::string_view popupsOrder) {
    orderList_.clear();
    for (const std::string& item : Split(popupsOrder, ',')) {
        if (const auto named = ParseEnum<EntranceOrder>(Trim(item))) orderList_.push_back(*named);
        // A number is a slot's place in `EntranceOrder`; one that names no slot is skipped like an unknown name.
        const auto number = ParseInt(Trim(item));
        if (number && *number >= 0 && *number < static_cast<int>(EnumValues<EntranceOrder>().size()))
            orderList_.push_back(static_cast<EntranceOrder>(*number));
    }
    for (const EntranceOrder slot : EnumValues<EntranceOrder>()) orderList_.push_back(slot);
    List::RemoveDuplicates(orderList_);
}

}  // namespace Vantor
