#pragma once

#include <optional>
#include <string>

#include "app/contracts/ui/i_layers.h"

namespace Vantor {

class IPrefabService;

class Layers final : public ILayers {
public:
    explicit Layers(IPrefabService& prefabService);

    Vec2 Dimensions() override;

    Node GetView() const override { return container_; }
    Node GetGameCanvas() override;
    Node GetCanvas() override;
    Node GetPopupCanvas() override;
    Node GetTransitionCanvas() override;
    Node GetRenderTextureCanvas() override;

    void SetLayer(Canvas& canvas, LayerType layerType) override;
    void SetSortingOrder(Canvas& canvas, int sortingOrder) override;
    void SetBlend(LayerType layerType, int sortingOrder) override;

private:
    Node MakeCanvas(std::string name, LayerType layerType, int sortingOrder);

    IPrefabService& prefabService_;
    Node container_;
    Node gameCanvas_;
    Node canvas_;
    Node popupCanvas_;
    Node transitionCanvas_;
    Node renderCanvas_;
    std::optional<Vec2> dimensions_;
};

}  // namespace Vantor
