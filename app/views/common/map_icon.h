#pragma once

#include "app/ui/bases/views.h"

namespace Vantor {

/// An icon in one of the map's side columns. An override of `OnShow` parents it to its column and then calls this one.
class MapIconBase : public CarViewBase {
public:
    void PlayShowInAnimation() { Play(ShowInAnimation()); }
    void PlayIdleAnimation() { Play(IdleAnimation()); }
    /// Takes a shown icon out of its column, or pops it in.
    void SetActive(bool active);
    virtual void RebuildLayout();

protected:
    MapIconBase(ICarViews& views, const PrefabType& prefab) : CarViewBase(views, prefab) {}

    /// States of the icon's animator.
    virtual std::string_view ShowInAnimation() const = 0;
    virtual std::string_view IdleAnimation() const { return "DailySpinIcon"; }

    void OnShow() override;
    void OnHidden() override;

private:
    void Play(std::string_view state);
};

template <class TReferences>
using MapIcon = ViewOf<TReferences, MapIconBase>;

}  // namespace Vantor
