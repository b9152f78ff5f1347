#pragma once

#include <functional>
#include <utility>

#include "gameplay/board/life_cycle.h"
#include "gameplay/field/hit.h"
#include "gameplay/level/primitives.h"
#include "shared/core/task.h"

namespace Jastrel::Gameplay {

/// Shows a hit on one field. Each task completes when the animation has ended. `Destroy` can be called from inside that
/// completion, since a hit may destroy its field.
class IHitAnimator : public Destroyable {
public:
    virtual Task<> AnimateAsync(int remainingHitPoints, HitType hitType) = 0;
    virtual Task<> AnimateAsync(HitContext hitContext) = 0;
};

/// What a hit does to a field. Its owner calls it for each of the field's `OnHit` and holds the board's lock until the
/// task has ended. Deleting it cancels the hits that are still being shown.
class IHitBase : public Destroyable {
public:
    virtual Task<> ExecuteAsync(int participantsCount, HitType type) = 0;
    virtual Task<> ExecuteAsync(HitContext context) = 0;
};

/// For a field that has no hit animation.
class EmptyHitAnimation final : public IHitAnimator {
public:
    Task<> AnimateAsync(int /*remainingHitPoints*/, HitType /*hitType*/) override { return CompletedTask(); }
    Task<> AnimateAsync(HitContext /*hitContext*/) override { return CompletedTask(); }
    void Destroy() override {}
};

/// A hit action that reports its end through a callback, which may be empty.
class HitAction : public IHitAction {
public:
    void Complete(FieldModel& model) final {
        // A copy, since the callback may let go of this action.
        if (const auto callback = onCompleteAction_) {
            callback(model);
        }
    }

protected:
    explicit HitAction(std::function<void(FieldModel&)> onComplete) : onCompleteAction_(std::move(onComplete)) {}

private:
    std::function<void(FieldModel&)> onCompleteAction_;
};

}  // namespace Jastrel::Gameplay
