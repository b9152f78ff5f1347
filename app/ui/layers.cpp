/*
 * Makes four canvases on demand and measures the camera's view. Each canvas getter goes through
 * one helper on its first call, which puts the canvas under a shared container and gives it a
 * sorting layer and order; later calls return the same node. The sizes, too, are worked out once
 * and then reused.
 */
#include "app/ui/layers.h"

#include <stdexcept>

#include "app/assets/prefab_service.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace Vantor {

namespace {

constexpr int kGameSortingOrder = 0;
constexpr int kCanvasSortingOrder = 1;
// Popups and transitions can share this order because they lie on different sorting layers.
constexpr int kPopupSortingOrder = 5;

SortingLayer SortingLayerOf(LayerType layerType) {
    switch (layerType) {
        case LayerType::GameCanvas: return SortingLayer::Default;
        case LayerType::TutorialCanvas: return SortingLayer::Tutorial;
        case LayerType::TransitionLayer: return SortingLayer::Transitions;
    }
    throw std::out_of_range("Unknown LayerType");
}

}  // namespace

Layers::Layers(PrefabService& prefabService, const Camera& camera)
    : prefabService_(prefabService), camera_(camera), container_(prefabService.New("Canvases")) {}

// Kept from the first call, so that whatever was laid out with it stays in step.
Vec2 Layers::Dimensions() {
    // A zero on either axis counts as not measured yet, so the camera is asked again.
    if (dimensions_.x != 0 && dimensions_.y != 0) return dimensions_;
    const float height = 2 * camera_.OrthographicSize();
    const float aspect = camera_.Aspect();
    // The smaller extent goes in x: with an orthographic size of 5, an aspect of 0.5 gives 5 by
    // 10.
    dimensions_ = aspect < 1 ? Vec2(height * aspect, height) : Vec2(height, height * aspect);
    return dimensions_;
}

Node Layers::GetGameCanvas() {
    if (!gameCanvas_) {
        gameCanvas_ = MakeCanvas("GameCanvas", LayerType::GameCanvas, kGameSortingOrder);
        // Keeps it before its siblings even when another canvas was made earlier.
        gameCanvas_.SetAsFirstSibling();
    }
    return gameCanvas_;
}

Node Layers::GetCanvas() {
    if (!canvas_) {
        canvas_ = MakeCanvas("Canvas", LayerType::GameCanvas, kCanvasSortingOrder);
        // A canvas made after the popup one takes that one's sibling index, and so comes before it
        // as in the usual order.
        if (popupCanvas_) canvas_.SetSiblingIndex(popupCanvas_.SiblingIndex());
    }
    return canvas_;
}

Node Layers::GetPopupCanvas() {
    if (!popupCanvas_) popupCanvas_ = MakeCanvas("PopupCanvas", LayerType::TutorialCanvas, kPopupSortingOrder);
    return popupCanvas_;
}

Node Layers::GetTransitionCanvas() {
    if (!transitionCanvas_) {
        transitionCanvas_ = MakeCanvas("TransitionCanvas", LayerType::TransitionLayer, kPopupSortingOrder);
    }
    return transitionCanvas_;
}

Node Layers::MakeCanvas(std::string name, LayerType layerType, int sortingOrder) {
    const Node node = prefabService_.GetActive(kPlainPrefab, "Canvas", container_);
    node.SetName(std::move(name));
    SetLayer(*node.Require<Canvas>(), layerType);
    SetSortingOrder(*node.Require<Canvas>(), sortingOrder);
    return node;
}

void Layers::SetLayer(Canvas& canvas, LayerType layerType) {
    canvas.SetOverrideSorting(true);
    canvas.SetLayer(SortingLayerOf(layerType));
}

void Layers::SetSortingOrder(Canvas& canvas, int sortingOrder) {
    canvas.SetSortingOrder(sortingOrder);
}

}  // namespace Vantor
