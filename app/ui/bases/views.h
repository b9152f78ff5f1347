#pragma once

#include "app/contracts/ui/i_car_views.h"
#include "app/ui/bases/base_view.h"

namespace Vantor {

/// Gives a view the parts of whichever object it holds now.
template <class TReferences, class Base>
class ViewOf : public Base {
public:
    using Parts = TReferences;

protected:
    using Base::Base;

    /// Throws while the view has no object.
    TReferences& Component() const { return *Base::RequireGo().template GetOrAdd<TReferences>(); }
};

/// A view of the game proper, which may use every service and the other views.
class CarViewBase : public BaseView {
protected:
    explicit CarViewBase(ICarViews& views, std::optional<PrefabType> prefab = {})
        : BaseView(views.Services(), prefab), views_(views) {}

    ICarViews& Views() const { return views_; }
    ICarServices& Services() const { return views_.Services(); }

private:
    ICarViews& views_;
};

/// Takes its object, inactive, when it is made, and keeps it until it goes: screens and sub-screens.
template <class TReferences = ViewReferences>
class CarView : public ViewOf<TReferences, CarViewBase> {
protected:
    /// A name picks another template than the type's own.
    CarView(ICarViews& views, const PrefabType& type, std::string_view prefab = {})
        : ViewOf<TReferences, CarViewBase>(views) {
        this->GetPrefab(type, prefab);
    }

private:
    void HandleReturnGameObject() override {}
};

/// Has an object only while it is shown: an instance of its template, which it parents itself, or else a part of its
/// parent's object. Bars, icons, slots and the parts of popups.
template <class TReferences = ViewReferences>
class CarViewElement : public ViewOf<TReferences, CarViewBase> {
public:
    explicit CarViewElement(ICarViews& views, std::optional<PrefabType> prefab = {})
        : ViewOf<TReferences, CarViewBase>(views, prefab) {}
};

/// The same for what the level editor shows too, and which therefore knows only the shared services.
template <class TReferences = ViewReferences>
class AppViewElement : public ViewOf<TReferences, BaseView> {
protected:
    AppViewElement(IApplicationServices& services, IGameViewModel& gameViewModel, std::optional<PrefabType> prefab = {})
        : ViewOf<TReferences, BaseView>(services, prefab), gameViewModel_(gameViewModel) {}

    IGameViewModel& GameViewModel() const { return gameViewModel_; }

private:
    IGameViewModel& gameViewModel_;
};

}  // namespace Vantor
