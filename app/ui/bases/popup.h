#pragma once

#include "app/common/model/popup_type.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_popup.h"
#include "app/ui/popups_manager.h"

namespace Vantor {

// What every popup does to its object and to the game as it is placed, shows, hides and sorts.
namespace PopupStage {
/// The popups' canvas, or the transitions' for a popup without a type.
Node CanvasFor(ICarViews& views, std::optional<PopupType> type);
/// On top of its canvas, with its template's sorting.
void Placed(Node go);
void Appearing(Node go, IApplicationServices& services, std::optional<PopupType> type);
void Appeared(Node go);
void Layout(Node go);
void Left(IPopup& popup, ICarViews& views, std::optional<PopupType> type);
void Sort(Node go, int order, std::optional<PopupType> type);
}  // namespace PopupStage

/// A popup has its object from its constructor on, is shown once, and gives the object back when it is hidden. What
/// popups share beyond this (a ribbon, a close button, a reward) is a part that the popup holds, not another base.
template <class TReferences = PopupReferences, class TInterface = IPopup>
class Popup : public View<TReferences, TInterface> {
public:
    bool ShowBlend() const override { return type_.has_value(); }
    Color BlendColor() const override { return {35 / 255.0F, 19 / 255.0F, 43 / 255.0F, 180 / 255.0F}; }
    bool IsLesson() const override { return type_ == PopupType::TUTORIAL; }

    void Show() override {
        View<TReferences, TInterface>::Show();
        if (closing_) this->DisableButtons();  // it closed itself as it appeared
    }
    /// Not once it is closing: a late answer of a widget does not wake its buttons.
    void EnableButtons() override {
        if (!closing_) View<TReferences, TInterface>::EnableButtons();
    }
    /// Closes, unless the buttons are switched off.
    void Back() override {
        if (this->InteractionEnabled()) Close();
    }
    void Close() override { CloseWith("showOut"); }
    /// One that still waits its turn leaves the queue, or it would come out later with nobody left to close it.
    void Hide() override {
        if (!this->IsShown() && this->Views().Popups().Manager().IsWaiting(this)) {
            this->Views().Popups().Manager().Hide(this);
            return;
        }
        View<TReferences, TInterface>::Hide();
    }
    bool IsClosing() const override { return closing_; }
    void SetSortingOrder(int order) override { PopupStage::Sort(this->Go(), order, type_); }

protected:
    /// Without a type it is a transition popup: it stands above every other popup, dims nothing, and is not announced
    /// on the event bus. A name picks another template than the type's own.
    Popup(ICarViews& views, const PrefabType& prefab, std::optional<PopupType> type, std::string_view name = {})
        : View<TReferences, TInterface>(views), type_(type) {
        this->GetPrefab(prefab, name, PopupStage::CanvasFor(views, type));
        PopupStage::Placed(this->Go());
    }

    /// Register the buttons and fill in the texts here.
    virtual void OnPopupShown() {}
    /// The closing has begun.
    virtual void OnPopupClose() {}
    /// It has left the stack, and still has its object: call back or open the next popup here.
    virtual void OnPopupHidden() {}

    /// Switches the buttons off, plays the clip that the trigger leads to, if any, and hides.
    void CloseWith(std::string_view trigger) {
        if (!this->Go() || closing_) return;
        closing_ = true;
        OnPopupClose();
        this->DisableButtons();
        if (this->IsShown()) {
            this->PlayThen(trigger, [this] { this->Hide(); });
        } else if (this->Go()) {
            // It was pushed in this very frame. Nothing of it is drawn, but whoever waits for it is called back.
            this->Show();
            this->Hide();
        }
    }
    /// Makes the button close the popup.
    void CloseOnClick(const Ref<Button>& button) {
        this->AddOnClickEvent(button, [this] { Close(); });
    }
    void ForceUpdateLayout() const { PopupStage::Layout(this->Go()); }

    void OnShow() override {
        PopupStage::Appearing(this->Go(), this->ApplicationServices(), type_);
        OnPopupShown();
        if (this->IsShown()) PopupStage::Appeared(this->Go());
    }
    void OnHidden() override {
        closing_ = true;
        PopupStage::Left(*this, this->Views(), type_);
        OnPopupHidden();
    }

private:
    void HandleReturnGameObject() override {
        this->EndLife();
        this->ReturnGameObject();
    }

    std::optional<PopupType> type_;
    bool closing_ = false;
};

}  // namespace Vantor
