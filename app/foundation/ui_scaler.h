#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/scene/scene.h"

namespace Vantor {

/// Sits on a view's root and tells its scalable elements how much to shrink on a wide screen.
class UIScaler : public Component {
public:
    /// For the screen as it was when the view was made.
    float CurrentScale() const { return currentScale_ ? *currentScale_ : GetScale(GetCurrentRatio()); }

    float GetCurrentRatio() const {
        return std::clamp(GetScene().GetCamera().Aspect(), kMinAspectRatio, kMaxAspectRatio);
    }

    float GetScale(float ratio) const {
        return maxScale_ - (ratio - kMinAspectRatio) * ((maxScale_ - minScale_) / (kMaxAspectRatio - kMinAspectRatio));
    }

    void Members(MemberVisitor& member) override {
        member("maxScale", maxScale_);
        member("minScale", minScale_);
    }

private:
    static constexpr float kMinAspectRatio = 0.5F;
    static constexpr float kMaxAspectRatio = 0.75F;

    void OnAwake() override { currentScale_ = CurrentScale(); }

    float maxScale_ = 1;
    float minScale_ = 0.9F;
    std::optional<float> currentScale_;
};

}  // namespace Vantor
