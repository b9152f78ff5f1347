#pragma once

#include "app/ui/bases/popup.h"

namespace Vantor {

/// The parts of Kit/Dialog.
struct DialogReferences : CommonPopupReferences {
    Ref<Button> okButton;
    Ref<Label> okButtonText;

    void Members(MemberVisitor& member) override;
};

/// The parts of Kit/Question.
struct QuestionReferences : CommonPopupReferences {
    Ref<Button> yesButton;
    Ref<Button> noButton;

    void Members(MemberVisitor& member) override;
};

/// A Kit/Dialog that only has something to say: both buttons close it, and it calls back once it is hidden.
class NoticePopup : public Popup<DialogReferences> {
protected:
    NoticePopup(ICarViews& views, const PrefabType& prefab, PopupType type, Callback onClose);

    void OnPopupShown() override;
    /// What its main button does; closing, unless the notice offers something more.
    virtual void OnOk() { Close(); }
    void OnPopupHidden() override { CallIfSet(onClose_); }

private:
    Callback onClose_;
};

}  // namespace Vantor
