#pragma once

#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "gameplay/field/field_model.h"

namespace Vantor {

/// A field on screen. It follows its model by itself, and stays valid for as long as the game does.
class IFieldView {
public:
    virtual ~IFieldView() = default;

    virtual FieldModel& Model() const = 0;
    /// False once the field is destroyed. Do not keep it: a field that changes its look changes its node.
    virtual Node Go() const = 0;
    /// The path of its template.
    virtual const std::string& Asset() const = 0;

    virtual void PlayAnimation(AnimatorKey trigger) = 0;
    /// Completes near the end of the state that the trigger leads to. Without `queueSame`, repeating the last trigger
    /// completes at once.
    virtual Task<> PlayAsyncAnimation(AnimatorKey trigger, bool queueSame) = 0;
    virtual void ReplaceSprite(std::string_view path) = 0;
};

}  // namespace Vantor
