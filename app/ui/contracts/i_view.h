#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

/// What a popup or a view calls when it is done. It may be empty.
using Callback = std::function<void()>;

template <class... Parameters, class... Arguments>
void CallIfSet(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

/// An interface of a view derives from one of these, and a view names it to its base (`View<Parts, IKeyIcon>`), which
/// implements these for it.
class IView {
public:
    virtual ~IView() = default;

    /// The view's object; empty while it has none.
    virtual Node Go() const = 0;
    virtual void SetGo(Node go) = 0;

    virtual bool IsShown() const = 0;
    /// Each does nothing when the view is already so.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class IViewElement : public IView {
public:
    /// A button that is switched off ignores taps and keeps its look.
    virtual void EnableButtons() = 0;
    virtual void DisableButtons() = 0;
};

}  // namespace Vantor
