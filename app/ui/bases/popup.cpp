#include "app/ui/bases/popup.h"

#include "app/contracts/foundation/i_event_service.h"
#include "app/contracts/ui/i_layers.h"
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

PopupBase::PopupBase(ICarViews& views, const PrefabType& prefab, std::optional<PopupType> type, std::string_view name)
    : CarViewBase(views), type_(type) {
    GetPrefab(prefab, name, type ? views.Layers().GetPopupCanvas() : views.Layers().GetTransitionCanvas());
    Go().SetAsLastSibling();
    RestoreSorting(Go());
}

void PopupBase::Show() {
    CarViewBase::Show();
    if (closing_) DisableButtons();  // it closed itself as it appeared
}

void PopupBase::OnShow() {
    if (const auto animator = Go().Get<Animator>()) animator->Rebind();
    if (type_) Services().EventService().PopupChanged(*type_);
    OnPopupShown();
    if (!IsShown()) return;
    if (const auto animator = Go().Get<Animator>()) animator->Advance(0);
    ForceUpdateLayout();
}

void PopupBase::OnHidden() {
    closing_ = true;
    Views().Popups().Manager().Hide(this);
    if (type_) Services().EventService().PopupChanged(PopupType::NONE);
    OnPopupHidden();
}

void PopupBase::HandleReturnGameObject() {
    EndLife();
    ReturnGameObject();
}

void PopupBase::Back() {
    if (InteractionEnabled()) Close();
}

void PopupBase::CloseWith(std::string_view trigger) {
    if (!Go() || closing_) return;
    closing_ = true;
    OnPopupClose();
    DisableButtons();
    if (IsShown()) {
        PlayThen(trigger, [this] { Hide(); });
    } else if (Go()) {
        // It was pushed in this very frame. Nothing of it is drawn, but whoever waits for it is called back.
        Show();
        Hide();
    }
}

void PopupBase::CloseOnClick(const Ref<Button>& button) {
    AddOnClickEvent(button, [this] { Close(); });
}

void PopupBase::SetSortingOrder(int order) {
    const Ref<Canvas> canvas = Go().Get<Canvas>();
    if (!canvas) return;
    canvas->SetSortingOrder(order);
    canvas->SetLayer(type_ ? SortingLayer::Tutorial : SortingLayer::Transitions);
}

void PopupBase::ForceUpdateLayout() const {
    if (Go()) RebuildLayoutNow(Go());
}

}  // namespace Vantor
