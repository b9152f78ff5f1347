#pragma once

#include "engine/render/drawable.h"

namespace Engine {

/// UI that fills its node's rectangle.
class Graphic : public Drawable {
public:
    Graphic() { SetSortsWithCanvas(true); }

    /// A graphic that takes touches does so even when it is transparent, and hides what lies behind it from them.
    bool TakesTouches() const { return takesTouches_; }
    void SetTakesTouches(bool on) { takesTouches_ = on; }

    bool Catches(Vec2 point) const override;
    /// touches, touchMargin, and those of Drawable
    void Members(MemberVisitor& member) override;

protected:
    void OnAwake() override;

private:
    bool takesTouches_ = true;
    Insets touchMargin_;  // reaches beyond the rectangle
};

/// Takes touches and shows nothing.
class TouchArea : public Graphic {
public:
    void Draw(const DrawTarget&) override {}

    /// Gives the node a touch area, unless it has a graphic that takes touches.
    static void EnsureOn(Node node);
};

}  // namespace Engine
