#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/templates/references.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine {
class Animator;
class Canvas;
}  // namespace Engine

namespace Vantor {

/// A subclass's `Members` calls its base's first.
struct ViewReferences : References {
    Ref<Animator> animator;  ///< the root's, if it has one

    void Members(MemberVisitor& member) override;
};

struct PopupReferences : ViewReferences {
    Ref<Canvas> canvas;  ///< the root's, if it has one

    void Members(MemberVisitor& member) override;
};

/// What every template made from Kit/Dialog has.
struct CommonPopupReferences : PopupReferences {
    Ref<Label> title;
    Ref<Label> description;
    Ref<Button> close;

    void Members(MemberVisitor& member) override;
};

using EmptyReferences = PopupReferences;

}  // namespace Vantor
