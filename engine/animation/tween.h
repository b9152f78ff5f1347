#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/node.h"

namespace Engine {

class Channel;
class Timeline;

enum class Loop {
    Restart,
    Yoyo,         // every second pass runs backwards
    Incremental,  // each step goes on from where it ended in the pass before
};

/// A sequence of steps that starts by itself and ends with its lifetime or its node:
///
///     co_await Tween(Life(), coin).Move(counter, 0.4f, Ease::InBack).With().Scale(0.5f, 0.4f).Call([this] { Ring();
///     });
///
/// Each step follows all those before it, and begins from the value that it finds then. Times are seconds; the default
/// ease is OutQuad. The object is a handle: copy it or drop it, and use it safely after the tween has ended.
class Tween {
public:
    static constexpr int kForever = -1;

    /// One that has ended.
    Tween() = default;
    Tween(LifetimeRef lifetime, Node node);
    /// For values, waits and calls alone, or for nodes named with `On`.
    Tween(LifetimeRef lifetime, Scene& scene);

    // --- Steps. A Vec2 leaves z as it is.

    Tween Move(Vec2 world, float seconds, Curve ease = {}) const;
    Tween Move(Vec3 world, float seconds, Curve ease = {}) const;
    Tween MoveX(float world, float seconds, Curve ease = {}) const;
    Tween MoveY(float world, float seconds, Curve ease = {}) const;
    Tween MoveLocal(Vec2 local, float seconds, Curve ease = {}) const;
    Tween MoveLocal(Vec3 local, float seconds, Curve ease = {}) const;
    Tween MoveAnchored(Vec2 anchored, float seconds, Curve ease = {}) const;
    /// Along a smooth line from where the node is, through each of the local points.
    Tween MoveAlong(std::vector<Vec3> points, float seconds, Curve ease = {}) const;
    Tween Scale(float scale, float seconds, Curve ease = {}) const { return Scale(Vec3(scale), seconds, ease); }
    Tween Scale(Vec3 scale, float seconds, Curve ease = {}) const;
    /// Turns all the way to the angle given, even if there is a shorter way round.
    Tween Rotate(float degrees, float seconds, Curve ease = {}) const;
    /// Of the node's canvas group, or else of what it draws.
    Tween Fade(float alpha, float seconds, Curve ease = {}) const { return To("alpha", alpha, seconds, ease); }
    Tween Tint(Color color, float seconds, Curve ease = {}) const;
    /// Anything that a clip can drive: "y", "scaleX", "fill", "value". Throws if the node has no such thing.
    Tween To(std::string_view channel, float value, float seconds, Curve ease = {}) const;
    Tween Value(float from, float to, float seconds, std::function<void(float)> set, Curve ease = {}) const;
    Tween Wait(float seconds) const;
    Tween Call(std::function<void()> callback) const;

    // --- Before a step

    /// It starts together with the step before it.
    Tween With() const;
    /// It starts at this time of the sequence.
    Tween At(float seconds) const;
    /// It and those after it drive another node.
    Tween On(Node node) const;

    // --- After a step

    /// Its target is added to the value that it begins from.
    Tween Relative() const;

    // --- The whole sequence

    Tween Loops(int passes, Loop loop = Loop::Restart) const;
    /// Eases the time of each pass.
    Tween Warp(Curve ease) const;
    // Callbacks add up, and run in the order given.
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Jumps to the end and calls back. An endless tween ends with its current pass.
    void Complete() const;
    /// Works while it is active, and from its own OnComplete.
    void Restart() const;

    /// Completes when the tween completes, is killed or loses its node; cancelled when the lifetime ends.
    Task<> Finished() const;
    Task<> operator co_await() const { return Finished(); }

private:
    Tween Drive(const Channel& channel, Vec4 to, float seconds, Curve ease) const;
    Node Target() const;
    template <class Change>
    Tween Edit(Change change) const;

    std::shared_ptr<Timeline> timeline_;
};

/// Runs a scene's tweens. Reached as `scene.Service<Tweens>()`.
class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    /// A tween started in here takes its first step in the next frame.
    void Update(float deltaTime);

    bool IsTweening(Node node) const;
    void Kill(Node node);
    size_t ActiveCount() const;
    /// The seconds of the scene's time until any tween changes or calls anything: 0 while one moves, infinite where
    /// none is active, and otherwise what is left of the shortest wait.
    double QuietFor() const;

private:
    friend class Tween;

    std::vector<std::shared_ptr<Timeline>> timelines_;
};

}  // namespace Engine
