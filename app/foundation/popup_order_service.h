#pragma once

#include <string_view>
#include <vector>

#include "app/common/model/entrance.h"

namespace Vantor {

/// The order in which the entrance actions get their turn.
class PopupOrderService {
public:
    PopupOrderService() { UpdateOrderList({}); }

    const std::vector<EntranceOrder>& OrderList() const { return orderList_; }

    /// The slots named in the comma-separated text come first; the rest follow in their own order.
    void UpdateOrderList(std::string_view popupsOrder);

private:
    std::vector<EntranceOrder> orderList_;
};

}  // namespace Vantor
