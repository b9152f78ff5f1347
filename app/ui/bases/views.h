#pragma once

#include "app/ui/bases/base_view.h"
#include "app/ui/contracts/i_screen.h"

namespace Vantor {

/// A view that implements `TInterface` (a view interface from app/common/contracts) and finds its parts as
/// `TReferences` on whichever object it holds now. As it is, it has an object only while it is shown: an instance of
/// its template, which it parents itself, or else a part of its parent's object. Bars, icons, slots and the parts of
/// popups.
template <class TReferences = ViewReferences, class TInterface = IViewElement>
class View : public BaseView, public TInterface {
public:
    using Parts = TReferences;

    explicit View(ICarViews& views, std::optional<PrefabType> prefab = {}) : BaseView(views, prefab) {}

    Node Go() const final { return BaseView::Go(); }
    void SetGo(Node go) final { BaseView::SetGo(go); }
    bool IsShown() const final { return BaseView::IsShown(); }
    void Show() override { BaseView::Show(); }
    void Hide() override { BaseView::Hide(); }
    void EnableButtons() override { BaseView::EnableButtons(); }
    void DisableButtons() override { BaseView::DisableButtons(); }

protected:
    /// Throws while the view has no object.
    TReferences& Component() const { return *RequireGo().template GetOrAdd<TReferences>(); }
};

/// Takes its object, inactive, when it is made, and keeps it until it goes: screens, the menu's pages, and whatever
/// else lives as long as its object.
template <class TReferences = ViewReferences, class TInterface = IScreen>
class Screen : public View<TReferences, TInterface> {
protected:
    /// A name picks another template than the type's own.
    Screen(ICarViews& views, const PrefabType& type, std::string_view prefab = {})
        : View<TReferences, TInterface>(views) {
        this->GetPrefab(type, prefab);
    }

private:
    void HandleReturnGameObject() override {}
};

}  // namespace Vantor
