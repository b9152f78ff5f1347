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

/// The part of a Kit/Dialog that only has something to say: the close button closes it, the main button does `onOk`
/// (closing, unless the notice offers something more), and it calls back once it is hidden. The popup's `OnPopupShown`
/// calls `Shown` and its `OnPopupHidden` calls `Hidden`.
class Notice {
public:
    template <class TPopup>
    Notice(TPopup& popup, Callback onClose) : view_(popup), popup_(popup), onClose_(std::move(onClose)) {}

    void Shown(const DialogReferences& parts, Callback onOk = {});
    void Hidden() const { CallIfSet(onClose_); }

private:
    BaseView& view_;
    IPopup& popup_;
    Callback onClose_;
};

}  // namespace Vantor
