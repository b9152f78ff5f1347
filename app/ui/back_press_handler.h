/*
 * Declares the back press handler, which subscribes itself when constructed and can be switched
 * off by `SetEnabled` without losing the subscription.
 */
#pragma once

#include "app/ui/contracts/i_view_controller.h"

namespace Vantor {

class ICarViews;

class BackPressHandler final : public IBackPressHandler {
public:
    explicit BackPressHandler(ICarViews& views);

    void Back() override;
    void SetEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }

private:
    bool IsBlocked() const;

    ICarViews& views_;
    bool isEnabled_ = true;
};

}  // namespace Vantor
