#pragma once

#include <map>

#include "app/menu/views/bottom_bar_button.h"
#include "app/ui/contracts/i_screen.h"

namespace Vantor {

/// The three tabs. At most one is active, and none while the bar is hidden.
class BottomBar final : public View<> {
public:
    explicit BottomBar(ICarViews& views);
    static void BindParts(Node go);

    void Activate(SubScreenType type) { buttons_.at(type)->Activate(); }
    void HideIndicator(SubScreenType type) { buttons_.at(type)->HideIndicator(); }

private:
    void OnEarlyHidden() override;
    static Node ButtonOf(Node bar, SubScreenType type);
    void AddButton(SubScreenType type, std::shared_ptr<BottomBarButton> button);
    void OnButtonActivated(BottomBarButton& button);
    void SetLocked(bool locked);

    std::map<SubScreenType, BottomBarButton*> buttons_;
    BottomBarButton* activeButton_ = nullptr;
};

}  // namespace Vantor
