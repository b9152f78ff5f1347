#pragma once

#include <string_view>

#include "app/contracts/ui/i_car_views.h"

namespace Vantor {

/// The part of an icon in one of the map's side columns that keeps it there: the icon calls `Shown` at the end of its
/// `OnShow`, once it has parented itself to its column, and `Hidden` in its `OnHidden`.
class MapIcon {
public:
    /// `showIn` and `idle` are states of the icon's animator.
    MapIcon(ICarViews& views, IViewElement& icon, std::string_view showIn, std::string_view idle = "DailySpinIcon")
        : views_(views), icon_(icon), showIn_(showIn), idle_(idle) {}

    /// Takes a shown icon out of its column, or pops it in.
    void SetActive(bool active);
    void PlayShowIn() const { Play(showIn_); }
    void Shown();
    void Hidden();

private:
    void RebuildLayout() const;
    void Play(std::string_view state) const;

    ICarViews& views_;
    IViewElement& icon_;
    std::string_view showIn_;
    std::string_view idle_;
};

}  // namespace Vantor
