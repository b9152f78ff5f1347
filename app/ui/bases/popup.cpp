/*
 * Carries out the steps of a popup's life that do not depend on its template arguments. `Popup`
 * calls `CanvasFor` and `Placed` from its constructor, `Appearing` and `Appeared` on either side
 * of `OnPopupShown`, and `Left` just before `OnPopupHidden`. Nothing is stored here: the sorting
 * that has to outlast one use stays on the node itself, as a component.
 */
#include "app/ui/bases/popup.h"

#include "app/common/contracts/i_application_services.h"
#include "app/foundation/event_service.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"

namespace Vantor {

namespace {

// How the template sorts its canvas, for an instance that comes back from a pool with the order of its last use.
struct TemplateSorting : Component {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
};

void RestoreSorting(Node go) {
    const Ref<Canvas> canvas = go.Get<Canvas>();
    if (!canvas) return;
    // The first visit finds no record and saves what the canvas has, so it must come before any
    // `Sort`. With a saved order of 5 and a later `Sort` to 40, the next visit puts 5 back.
    if (const auto saved = go.Get<TemplateSorting>()) {
        canvas->SetLayer(saved->layer);
        canvas->SetSortingOrder(saved->order);
        return;
    }
    const auto saved = go.Add<TemplateSorting>();
    saved->layer = canvas->Layer();
    saved->order = canvas->SortingOrder();
}

}  // namespace

Node PopupStage::CanvasFor(ICarViews& views, std::optional<PopupType> type) {
    return type ? views.Layers().GetPopupCanvas() : views.Layers().GetTransitionCanvas();
}

void PopupStage::Placed(Node go) {
    go.SetAsLastSibling();
    RestoreSorting(go);
}

void PopupStage::Appearing(Node go, IApplicationServices& services, std::optional<PopupType> type) {
    if (const auto animator = go.Get<Animator>()) animator->Rebind();
    if (type) services.EventService().PopupChanged(*type);
}

void PopupStage::Appeared(Node go) {
    if (const auto animator = go.Get<Animator>()) animator->Advance(0);
    // The texts filled in by `OnPopupShown` are there by now, so the layout is built around them.
    Layout(go);
}

void PopupStage::Layout(Node go) {
    if (go) RebuildLayoutNow(go);
}

void PopupStage::Left(IPopup& popup, ICarViews& views, std::optional<PopupType> type) {
    views.Popups().Manager().Hide(&popup);
    // Sent before `OnPopupHidden` runs, so a popup opened there announces its type after this
    // `NONE` and is not cancelled by it.
    if (type) views.ApplicationServices().EventService().PopupChanged(PopupType::NONE);
}

void PopupStage::Sort(Node go, int order, std::optional<PopupType> type) {
    const Ref<Canvas> canvas = go.Get<Canvas>();
    if (!canvas) return;
    canvas->SetSortingOrder(order);
    canvas->SetLayer(type ? SortingLayer::Tutorial : SortingLayer::Transitions);
}

}  // namespace Vantor
