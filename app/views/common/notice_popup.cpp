/*
 * Binds the parts of the dialog templates and connects a notice's two buttons. Each `Members`
 * calls its base first, so the common parts are bound too.
 */
#include "app/views/common/notice_popup.h"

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

NoticePopup::NoticePopup(ICarViews& views, const PrefabType& prefab, PopupType type, Callback onClose)
    : Popup(views, prefab, type), onClose_(std::move(onClose)) {}

void NoticePopup::OnPopupShown() {
    CloseOnClick(Component().close);
    // Goes through the virtual `OnOk`, so a derived notice can change the main button alone.
    AddOnClickEvent(Component().okButton, [this] { OnOk(); });
}

}  // namespace Vantor
