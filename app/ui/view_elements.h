#pragma once

#include <algorithm>
#include <vector>

#include "app/common/contracts/service_slots.h"
#include "app/ui/contracts/i_view_elements.h"

namespace Vantor {

/// The pieces that the map, the top bar and the events share. The pieces themselves belong to their families, and are
/// found in the views' slots.
class ViewElements final {
public:
    explicit ViewElements(const ServiceSlots& views) : views_(views) {}

    IThrobber& Throbber() const { return views_.Get<IThrobber>(); }
    IViewElement& SpinIcon() const { return views_.Get<IViewElement, SpinIconSlot>(); }
    IKeyIcon& KeyIcon() const { return views_.Get<IKeyIcon>(); }
    IStarRaceIcon& StarRaceIcon() const { return views_.Get<IStarRaceIcon>(); }
    /// Null until the map's badge has set itself here.
    IWinStreakIcon* WinStreakIcon() const { return winStreakIcon_; }
    void SetWinStreakIcon(IWinStreakIcon* icon) { winStreakIcon_ = icon; }

    /// The map's icons, which are switched on and off together. An icon removes itself before it is destroyed.
    /// True when the set changed.
    bool TryAddIcon(IViewElement& icon) {
        if (std::find(icons_.begin(), icons_.end(), &icon) != icons_.end()) return false;
        icons_.push_back(&icon);
        return true;
    }
    bool TryRemoveIcon(IViewElement& icon) { return std::erase(icons_, &icon) > 0; }

    void EnableAllIcons() {
        for (IViewElement* icon : std::vector(icons_)) icon->EnableButtons();
    }
    void DisableAllIcons() {
        for (IViewElement* icon : std::vector(icons_)) icon->DisableButtons();
    }

private:
    const ServiceSlots& views_;
    IWinStreakIcon* winStreakIcon_ = nullptr;
    std::vector<IViewElement*> icons_;
};

}  // namespace Vantor
