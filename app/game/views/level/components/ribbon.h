#pragma once

#include "app/game/views/level/components/popup_element.h"

namespace Vantor {

struct RibbonPopupComponentViewReferences : ViewReferences {
    Ref<Label> titleText;
    Ref<Image> ribbonImage;
    Ref<Button> close;
    Color hardOutline;

    void Members(MemberVisitor& member) override;
};

/// The title and the close button, which is hidden when there is no close action.
class RibbonPopupComponent final : public PopupElement<RibbonPopupComponentViewReferences> {
public:
    /// The title is asked for as the popup appears, by when an event has counted the level.
    RibbonPopupComponent(ICarViews& views, std::function<std::string()> title, bool isHard, CloseAction closeAction)
        : PopupElement(views, std::move(closeAction)), title_(std::move(title)), isHard_(isHard) {}

private:
    void OnShow() override;

    std::function<std::string()> title_;
    bool isHard_;
};

}  // namespace Vantor
