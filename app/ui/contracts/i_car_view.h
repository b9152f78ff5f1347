#pragma once

#include "app/ui/contracts/i_blend.h"

namespace Vantor {

class IGameFreeBoostIcon;

enum class SettingsMode { DEFAULT, TUTORIAL };

/// The gear that opens the in-level settings.
class ISettingsRingButton : public IViewElement {
public:
    virtual void SetParentToGameCanvas() = 0;
    virtual void SetParentToCanvas() = 0;
    /// False when there is no ring on the screen.
    virtual bool CloseRing() = 0;
};

/// The overlay: what lives over every screen for the whole run.
class ICarView {
public:
    virtual ~ICarView() = default;

    virtual IBlend& Blend() = 0;
    /// The alpha comes first.
    void ShowBlend(float a, float r, float g, float b) { Blend().Show({r, g, b, a}); }
    void ShowBlend(Color color = IBlend::kDefaultColor) { Blend().Show(color); }
    void HideBlend() { Blend().Hide(); }

    /// The two columns of feature icons, and their parent.
    virtual Node ContainersParent() const = 0;
    virtual Node LeftIconContainer() const = 0;
    virtual Node RightIconContainer() const = 0;
    /// Orders a column's icons by the priority of their `LayoutElement`s, lowest on top.
    virtual void RebuildLeftContainerLayout() = 0;
    virtual void RebuildRightContainerLayout() = 0;

    virtual ISettingsRingButton& SettingsRingButton() = 0;
    virtual IGameFreeBoostIcon& GameFreeBoostIcon() = 0;

    /// During a tutorial the settings button is out of reach and the back key does nothing.
    virtual SettingsMode Mode() const = 0;
    virtual void OnTutorialStarted() = 0;
    virtual void OnTutorialFinished() = 0;
};

}  // namespace Vantor
