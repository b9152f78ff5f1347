#pragma once

#include <memory>

#include "app/ui/contracts/i_view.h"

namespace Vantor {

class IPopup : public IViewElement {
public:
    /// Whether it wants the screen dimmed behind it, and in which colour.
    virtual bool ShowBlend() const = 0;
    virtual Color BlendColor() const = 0;
    /// A lesson's own popup: what the lesson lifts stays over its dimming, which covers them under any other popup.
    virtual bool IsLesson() const = 0;

    /// The back key.
    virtual void Back() = 0;
    /// Plays the closing clip, then hides.
    virtual void Close() = 0;
    /// From `Close` on, or once it has been hidden.
    virtual bool IsClosing() const = 0;
    virtual void SetSortingOrder(int order) = 0;
    /// Whether it covers the whole screen and takes every tap, so that a popup shown meanwhile waits until it has gone.
    virtual bool HoldsBackPopups() const { return false; }
    /// Whether it has no sense once a level starts, so that the popups manager hides it then.
    virtual bool LeavesForLevel() const { return false; }
};

/// Null when nothing was shown. The stack keeps an open popup alive, so a caller may drop it.
using PopupPtr = std::shared_ptr<IPopup>;

}  // namespace Vantor
