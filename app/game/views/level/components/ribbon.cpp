/*
 * Fills a level popup's ribbon as it is shown: the title, the hard or normal sprite, and a close
 * button that is wired up when closing is possible.
 */
#include "app/game/views/level/components/ribbon.h"

#include "app/game/views/level/style.h"

namespace Vantor {

void RibbonPopupComponentViewReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("TitleText", titleText, "Ribbon/Title");
    member("RibbonImage", ribbonImage, "Ribbon");
    member("Close", close);
    member("HardOutline", hardOutline);
}

void RibbonPopupComponent::OnShow() {
    const auto& parts = Component();
    parts.close->GetNode().SetActive(CanClose());
    if (CanClose()) CloseOnClick(parts.close, PopupClickAction::Close);
    parts.titleText->SetText(title_());
    parts.ribbonImage->SetSprite(Sprites().Get(Style::Of(isHard_).ribbon));
    // A normal level sets no outline, so its label keeps the one it has.
    if (isHard_) parts.titleText->SetOutline(parts.hardOutline);
}

}  // namespace Vantor
