#pragma once

#include <functional>

#include "gameplay/level/enums.h"
#include "gameplay/primitives.h"
#include "shared/task.h"

namespace Jastrel::Gameplay {

class IHitBase;
class IMove;

/// Plays a field's change of colour.
class IColorChange {
public:
    virtual ~IColorChange() = default;

    virtual void Animate(FieldColor newColor, std::function<void()> onComplete) = 0;
    virtual Task<> AnimateAsync(FieldColor newColor) = 0;
};

class IFieldViewBase {
public:
    virtual ~IFieldViewBase() = default;

    /// Null for a field that ignores hits, or never moves.
    virtual IHitBase* Hit() const = 0;
    virtual IMove* Move() const = 0;
};

struct IdleAnimation {
    float time = 0;  // seconds still to run
    bool isAnimating = false;
    bool forceStop = false;
};

}  // namespace Jastrel::Gameplay
