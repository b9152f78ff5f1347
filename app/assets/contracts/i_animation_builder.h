#pragma once

#include <functional>
#include <memory>

#include "app/common/contracts/primitives.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/drawable.h"

namespace Vantor {

/// One showing of an effect: set it up, then play it.
///
///     effects.GetDriveSmokeAnimation()->SetPosition(at).SetScale(scale).Delay(0.1F);
///
/// Its service keeps it while it waits or plays, so a caller need not. Once it is disposed, every call does nothing and
/// every task asked of it completes at once; a task that was still pending then is cancelled.
class IAnimationBuilder {
public:
    virtual ~IAnimationBuilder() = default;

    /// Relative to the parent; z is the depth of what the effect belongs to. A score takes a world position.
    virtual IAnimationBuilder& SetPosition(Vec3 position) = 0;
    virtual IAnimationBuilder& SetScale(Vec2 scale) = 0;
    virtual IAnimationBuilder& SetRotation(float degrees) = 0;
    virtual IAnimationBuilder& SetParent(Node parent) = 0;
    /// Places the effect of a status by its car. `fieldSize` is the side of a cell.
    virtual IAnimationBuilder& SetGameObject(Node go, float fieldSize) = 0;
    /// A plane lands facing the viewer, rather than from the side.
    virtual IAnimationBuilder& SetParameterBool(bool value) = 0;
    /// Called when an effect that ends by itself does so.
    virtual IAnimationBuilder& Done(LifetimeRef lifetime, std::function<void()> onComplete) = 0;
    /// The same, with the effect's place in the world.
    virtual IAnimationBuilder& Done(LifetimeRef lifetime, std::function<void(Vec2)> onCompletePosition) = 0;

    /// At the end of its clip the effect calls back and disposes itself; a plane stays where it landed.
    virtual void PlayAnimation() = 0;
    /// `PlayAnimation`, after so many seconds.
    virtual IAnimationBuilder& Delay(float seconds) = 0;
    /// Gives the instance at the end of the clip, or of a status's start clip. The effect stays until it is disposed.
    virtual Task<Node> PlayAnimationAsync() = 0;
    /// Plays a status's end clip, after which the owner disposes it. An effect without one is disposed at once.
    virtual Task<Node> FinishAsync() = 0;
    /// Takes the effect away now, without calling back.
    virtual void Dispose() = 0;
    void Finish() { Dispose(); }

    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void ChangeLayer(SortingLayer layer) = 0;
    virtual void SetTrigger(AnimatorKey trigger) = 0;
    /// Completes when the state that the trigger leads to has played, or at once if it repeats the last trigger.
    virtual Task<> SetTriggerAsync(AnimatorKey trigger) = 0;
};

using AnimationBuilderPtr = std::shared_ptr<IAnimationBuilder>;

}  // namespace Vantor
