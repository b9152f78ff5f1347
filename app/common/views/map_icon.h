#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "app/ui/bases/view_references.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_view.h"

namespace Vantor {

/// The part of an icon in one of the map's side columns that keeps it there: the icon calls `Shown` at the end of its
/// `OnShow`, once it has parented itself to its column, and `Hidden` in its `OnHidden`. An icon is made once and lives
/// for the run; the map shows and hides it with itself.
class MapIcon {
public:
    enum class Column { Left, Right };

    /// `showIn` and `idle` are states of the icon's animator.
    MapIcon(ICarViews& views, IViewElement& icon, std::string_view showIn, std::string_view idle = "DailySpinIcon",
            Column column = Column::Left)
        : views_(views), icon_(icon), showIn_(showIn), idle_(idle), column_(column) {}

    /// Takes a shown icon out of its column, or pops it in.
    void SetActive(bool active);
    void PlayShowIn() const { Play(showIn_); }
    void PlayIdle() const { Play(idle_); }
    void Shown();
    void Hidden();

private:
    void RebuildLayout() const;
    void Play(std::string_view state) const;

    ICarViews& views_;
    IViewElement& icon_;
    std::string_view showIn_;
    std::string_view idle_;
    Column column_;
};

/// Where an icon stands on the map, for an icon that takes an object, and a place in its column, only when `shows`
/// says so as the map shows it.
template <class Icon>
class MapIconSpot final : public IViewElement {
public:
    MapIconSpot(ICarViews& views, std::function<bool(const Icon&)> shows) : icon_(views), shows_(std::move(shows)) {}

    Node Go() const override { return icon_.Go(); }
    void SetGo(Node go) override { icon_.SetGo(go); }
    bool IsShown() const override { return icon_.IsShown(); }
    void Show() override {
        if (shows_(icon_)) icon_.Show();
    }
    void Hide() override { icon_.Hide(); }
    void EnableButtons() override { icon_.EnableButtons(); }
    void DisableButtons() override { icon_.DisableButtons(); }

private:
    Icon icon_;
    std::function<bool(const Icon&)> shows_;
};

/// The parts of IconDailySpin_2.0, the daily spin's icon, which its tutorial also shows.
struct SpinIconReferences : ViewReferences {
    Ref<Label> timeText;
    Ref<Label> titleText;
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Label> freeSpinText;
    Node freeSpinGo;  ///< the badge under the text
    Node timeGo;

    void Members(MemberVisitor& member) override;
};

}  // namespace Vantor
