/*
 * Declares the owner of the screen's canvases, which holds their nodes and the measured size
 * between calls.
 */
#pragma once

#include <string>

#include "app/ui/contracts/i_layers.h"

namespace Engine {
class Camera;
}

namespace Vantor {

class PrefabService;

class Layers final : public ILayers {
public:
    Layers(PrefabService& prefabService, const Camera& camera);

    Vec2 Dimensions() override;

    Node GetGameCanvas() override;
    Node GetCanvas() override;
    Node GetPopupCanvas() override;
    Node GetTransitionCanvas() override;

    void SetLayer(Canvas& canvas, LayerType layerType) override;
    void SetSortingOrder(Canvas& canvas, int sortingOrder) override;

private:
    Node MakeCanvas(std::string name, LayerType layerType, int sortingOrder);

    // Both references are kept for later calls, so the service and the camera must outlive this
    // object.
    PrefabService& prefabService_;
    const Camera& camera_;
    Vec2 dimensions_{0};
    Node container_;
    // These four stay empty until their getters first run, which is how a getter knows to make
    // one.
    Node gameCanvas_;
    Node canvas_;
    Node popupCanvas_;
    Node transitionCanvas_;
};

}  // namespace Vantor
