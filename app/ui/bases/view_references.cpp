/*
 * Lists what each reference struct binds, the base's members first: `CommonPopupReferences` visits
 * Animator and Canvas, both optional, and then Title, Description and Close.
 */
#include "app/ui/bases/view_references.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"

namespace Vantor {

void ViewReferences::Members(MemberVisitor& member) {
    member.Optional("Animator", animator, ".");
}

void PopupReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member.Optional("Canvas", canvas, ".");
}

void CommonPopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("Title", title);
    member("Description", description);
    member("Close", close);
}

}  // namespace Vantor
