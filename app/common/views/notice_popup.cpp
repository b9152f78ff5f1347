/*
 * Binds the parts of the two dialog kinds and connects a notice's buttons each time its popup is
 * shown.
 */
#include "app/common/views/notice_popup.h"

namespace Vantor {

void DialogReferences::Members(MemberVisitor& member) {
    CommonPopupReferences::Members(member);
    member("OkButton", okButton);
    member("OkButtonText", okButtonText, "MainWindow/OkButton/Text");
}

void QuestionReferences::Members(MemberVisitor& member) {
    CommonPopupReferences::Members(member);
    member("YesButton", yesButton);
    member("NoButton", noButton);
}

void Notice::Shown(const DialogReferences& parts, Callback onOk) {
    view_.AddOnClickEvent(parts.close, [this] { popup_.Close(); });
    // Without an action the main button closes, just as the close button does.
    if (!onOk) onOk = [this] { popup_.Close(); };
    view_.AddOnClickEvent(parts.okButton, std::move(onOk));
}

}  // namespace Vantor
