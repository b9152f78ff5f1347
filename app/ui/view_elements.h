#pragma once

#include <algorithm>
#include <vector>

#include "app/common/contracts/service_slots.h"
#include "app/ui/contracts/i_view_elements.h"

namespace Vantor {

/// The pieces themselves belong to their families, and are found in the views' slots.
class ViewElements final : public IViewElements {
public:
    explicit ViewElements(const ServiceSlots& views) : views_(views) {}

    IThrobber& Throbber() const override { return views_.Get<IThrobber>(); }
    IViewElement& SpinIcon() const override { return views_.Get<IViewElement, SpinIconSlot>(); }
    IKeyIcon& KeyIcon() const override { return views_.Get<IKeyIcon>(); }
    IStarRaceIcon& StarRaceIcon() const override { return views_.Get<IStarRaceIcon>(); }
    IWinStreakIcon* WinStreakIcon() const override { return winStreakIcon_; }
    void SetWinStreakIcon(IWinStreakIcon* icon) override { winStreakIcon_ = icon; }

    bool TryAddIcon(IViewElement& icon) override {
        if (std::find(icons_.begin(), icons_.end(), &icon) != icons_.end()) return false;
        icons_.push_back(&icon);
        return true;
    }
    bool TryRemoveIcon(IViewElement& icon) override { return std::erase(icons_, &icon) > 0; }

    void EnableAllIcons() override {
        for (IViewElement* icon : std::vector(icons_)) icon->EnableButtons();
    }
    void DisableAllIcons() override {
        for (IViewElement* icon : std::vector(icons_)) icon->DisableButtons();
    }

private:
    const ServiceSlots& views_;
    IWinStreakIcon* winStreakIcon_ = nullptr;
    std::vector<IViewElement*> icons_;
};

}  // namespace Vantor
