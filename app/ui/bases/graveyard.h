#pragma once

#include <memory>
#include <vector>

#include "app/foundation/rx_service.h"

namespace Vantor {

/// Keeps views alive until the next frame, because a view is often let go from inside one of its own callbacks.
class Graveyard {
public:
    void Keep(std::shared_ptr<void> view, RxService& rx) {
        kept_.push_back(std::move(view));
        rx.NextFrame(lifetime_, [this] { const auto freed = std::exchange(kept_, {}); });
    }

private:
    std::vector<std::shared_ptr<void>> kept_;
    Lifetime lifetime_;
};

}  // namespace Vantor
