#pragma once

#include "app/ui/bases/graveyard.h"
#include "app/ui/contracts/i_popups_manager.h"

namespace Vantor {

class IBlend;

class PopupsManager final : public IPopupsManager {
public:
    explicit PopupsManager(ICarViews& views);

    const std::vector<PopupPtr>& PopupStack() const override { return stack_; }
    void Show(PopupPtr popup) override;
    void Hide(IPopup* popup) override;
    void HideForLevel() override;

    Event<IPopup&>& OnPopupShow() override { return onPopupShow_; }
    Event<IPopup&>& OnPopupHide() override { return onPopupHide_; }

private:
    static constexpr int kPopupSortingDiff = 100;
    static constexpr int kBlendToPopup = PopupOrder::kLowest;

    ICarViews& Views() const override { return views_; }
    IBlend& Blend() const;
    std::vector<PopupPtr>::iterator Find(const IPopup* popup);
    void NumberPopups();
    void OrderBlend();
    void UpdateBlend();
    bool HoldsBack() const;

    ICarViews& views_;
    std::vector<PopupPtr> stack_;
    std::vector<PopupPtr> waiting_;
    Graveyard hidden_;
    Event<IPopup&> onPopupShow_;
    Event<IPopup&> onPopupHide_;
    Lifetime lifetime_;
};

}  // namespace Vantor
