#pragma once

#include "app/contracts/ui/i_popups_manager.h"
#include "app/model/popup_type.h"
#include "app/ui/bases/views.h"

namespace Vantor {

/// A popup has its object from its constructor on, is shown once, and gives the object back when it is hidden.
class PopupBase : public CarViewBase, public virtual IPopup {
public:
    bool ShowBlend() const override { return type_.has_value(); }
    Color BlendColor() const override { return {35 / 255.0F, 19 / 255.0F, 43 / 255.0F, 180 / 255.0F}; }

    void Show() override;
    /// Closes, unless the buttons are switched off.
    void Back() override;
    void Close() override { CloseWith("showOut"); }
    void SetSortingOrder(int order) override;

protected:
    /// Without a type it is a transition popup.
    PopupBase(ICarViews& views, const PrefabType& prefab, std::optional<PopupType> type, std::string_view name);

    /// Register the buttons and fill in the texts here.
    virtual void OnPopupShown() {}
    /// The closing has begun.
    virtual void OnPopupClose() {}
    /// It has left the stack, and still has its object: call back or open the next popup here.
    virtual void OnPopupHidden() {}

    /// Switches the buttons off, plays the clip that the trigger leads to, if any, and hides.
    void CloseWith(std::string_view trigger);
    bool IsClosing() const { return closing_; }
    /// Makes the button close the popup.
    void CloseOnClick(const Ref<Button>& button);
    void ForceUpdateLayout() const;

    void OnShow() override;
    void OnHidden() override;

private:
    void HandleReturnGameObject() override;

    std::optional<PopupType> type_;
    bool closing_ = false;
};

template <class TReferences = PopupReferences>
class Popup : public ViewOf<TReferences, PopupBase> {
protected:
    /// A name picks another template than the type's own.
    Popup(ICarViews& views, const PrefabType& prefab, PopupType type, std::string_view name = {})
        : ViewOf<TReferences, PopupBase>(views, prefab, type, name) {}
};

/// Stands above every other popup, dims nothing, and is not announced on the event bus.
template <class TReferences = PopupReferences>
class TransitionPopup : public ViewOf<TReferences, PopupBase> {
protected:
    TransitionPopup(ICarViews& views, const PrefabType& prefab)
        : ViewOf<TReferences, PopupBase>(views, prefab, std::nullopt, {}) {}
};

}  // namespace Vantor
