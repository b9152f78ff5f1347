#pragma once

#include <optional>

#include "app/foundation/contracts/i_geasture_service.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

class GeastureService final : public IGeastureService {
public:
    explicit GeastureService(Runtime& runtime) : runtime_(runtime) {}

    Event<SwipeType>& OnSwipe() override { return onSwipe_; }
    bool IsActive() const override { return isActive_; }
    void SetActive(bool isActive) override;
    void Update() override;

private:
    Runtime& runtime_;
    Event<SwipeType> onSwipe_;
    std::optional<double> touchStartTime_;
    bool isActive_ = false;
};

}  // namespace Vantor
