#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Engine {
class Canvas;
}

namespace Vantor {

/// The sorting layers "Default", "Tutorial" and "Transitions".
enum class LayerType { GameCanvas, TutorialCanvas, TransitionLayer };

/// The canvases that views stand on, from back to front. Each is made when it is first asked for, and fills the whole
/// screen: a view keeps clear of notches with a `SafeArea` of its own.
class ILayers {
public:
    virtual ~ILayers() = default;

    /// The camera's view in world units, the shorter side first, as it was when first asked for.
    virtual Vec2 Dimensions() = 0;

    /// The HUD.
    virtual Node GetGameCanvas() = 0;
    /// Screens and the icon columns.
    virtual Node GetCanvas() = 0;
    /// Popups and the blend.
    virtual Node GetPopupCanvas() = 0;
    virtual Node GetTransitionCanvas() = 0;

    virtual void SetLayer(Canvas& canvas, LayerType layerType) = 0;
    virtual void SetSortingOrder(Canvas& canvas, int sortingOrder) = 0;
};

}  // namespace Vantor
