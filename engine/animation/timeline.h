#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/animation/channel.h"
#include "engine/animation/tween.h"

namespace Engine {

/// What a `Tween` is a handle to. Any callback may kill, complete, restart or extend the timeline that is calling it.
class Timeline {
public:
    struct Step {
        float seconds = 0;
        Curve ease{};
        Channel channel{};
        Vec4 from{0};
        Vec4 to{0};
        bool relative = false;
        std::function<void(float progress)> apply{};  // in place of the channel
        std::function<void()> call{};

        float start = 0;
        bool begun = false;  // `from` is known
        bool done = false;   // in this pass
    };

    Timeline(LifetimeRef lifetime, Scene& scene, std::optional<Node> node)
        : target(node.value_or(Node())), lifetime_(std::move(lifetime)), scene_(scene), owner_(node) {}

    void Add(Step step);
    void Advance(float seconds);
    void Complete();
    void Restart();
    void End();
    /// Lets go of the callbacks, which may hold the timeline's own handle.
    void Release();

    bool IsActive() const { return !ended_ && lifetime_.Alive() && (!owner_ || *owner_); }
    /// The seconds of its own time until it next changes or calls anything: 0 while a step moves, or while anyone
    /// hears of each frame; within a wait, what is left of it.
    float QuietFor() const;
    bool Drives(Node node) const;
    Task<> Finished();

    std::deque<Step> steps;  // a deque, so that adding one never moves a callback that is running
    std::deque<std::function<void()>> onUpdate;
    std::deque<std::function<void()>> onComplete;
    Node target;
    std::optional<float> nextStart;
    int passes = 1;
    Loop loop = Loop::Restart;
    std::optional<Curve> warp;

private:
    // These are false when a callback has taken the timeline over.
    bool Seek(float time);
    bool Notify(const std::deque<std::function<void()>>& callbacks);
    bool Undisturbed(int run) const { return run == run_ && IsActive(); }

    void Apply(Step& step, float time, bool backwards);
    void StartPass(int pass);
    void Finish();

    LifetimeRef lifetime_;
    Scene& scene_;
    std::optional<Node> owner_;
    std::optional<Completion<>> completion_;
    float length_ = 0;
    float time_ = 0;  // within the pass
    int pass_ = 0;
    int run_ = 0;  // goes up with every restart
    bool completing_ = false;
    bool ended_ = false;
};

}  // namespace Engine
