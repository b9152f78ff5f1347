#pragma once

#include "app/ui/contracts/i_view.h"
#include "engine/scene/sprite.h"

namespace Vantor {

/// The one dimming layer. It swallows taps even when it is transparent, except through its hole.
class IBlend {
public:
    static constexpr Color kDefaultColor{0.1372F, 0.0745F, 0.1686F, 0.71F};

    virtual ~IBlend() = default;

    virtual Node Go() const = 0;

    /// In the colour that it last had.
    virtual void Show() = 0;
    virtual void Show(Color color) = 0;
    /// Also closes the hole.
    virtual void Hide() = 0;

    virtual int CreationSortingOrder() const = 0;
    /// While false, `SetSortingOrder` is ignored.
    virtual void SetCanSetSortingOrder(bool can) = 0;
    virtual void SetSortingOrder(int sortingOrder) = 0;

    /// A hole that follows the node's rectangle, in the sprite's shape if there is one.
    virtual void SetCutOff(Node cuttingRect, Sprite shape = {}) = 0;

    /// Fades to the colour without showing the blend. A running fade stops, and does not call back.
    virtual void ShowWithFade(Color color, float duration, Callback onComplete = {}) = 0;
    /// A running fade is finished first.
    virtual void HideWithFade(float duration, Callback onComplete = {}) = 0;

    void ShowWithCustomCutOff(Node cuttingRect, Sprite shape, Color color) {
        Show(color);
        SetCutOff(cuttingRect, std::move(shape));
    }
};

}  // namespace Vantor
