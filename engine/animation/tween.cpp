/*
 * Builds timelines through chained calls and runs a scene's timelines frame by frame. A step
 * method describes one step and hands it to `Edit`, which changes the shared timeline and returns
 * another handle to it, so the whole chain works on one object. The constructors also put the
 * timeline in the scene's `Tweens`, whose share of it keeps it running after the last handle is
 * dropped. `Tweens::Update` advances what is active, then ends, releases and removes the rest.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/timeline.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

using Kind = Channel::Kind;

// An empty node gives an empty channel instead of an exception, so a chain on an empty handle
// passes through. This check comes before that in `Edit`, so a wrong name on a living node throws
// even when the tween has ended.
Channel Require(Node node, std::string_view name) {
    const auto channel = Channel::Find(node, name);
    if (node && !channel) throw std::invalid_argument(fmt::format("{} has no \"{}\" to tween", node.Path(), name));
    return channel.value_or(Channel());
}

// A Catmull-Rom line, with the time shared out among its pieces by their length.
Vec3 PointAlong(const std::vector<Vec3>& points, float progress) {
    // Indices past either end repeat the end point, which gives the first and last pieces their
    // missing neighbours. There must be at least one point; `MoveAlong` sees to that by inserting
    // the start.
    const auto at = [&](ptrdiff_t i) { return points[std::clamp<ptrdiff_t>(i, 0, std::ssize(points) - 1)]; };
    const auto lengthOf = [&](ptrdiff_t piece) { return glm::distance(at(piece), at(piece + 1)); };
    float left = 0;
    for (ptrdiff_t piece = 0; piece < std::ssize(points); ++piece) left += lengthOf(piece) * progress;
    ptrdiff_t i = 0;
    // With pieces 3 and 1 long, progress 0.5 leaves 2, which is within the first piece: t = 2/3.
    // The last piece is never left, so an ease that overshoots to 1.1 goes on along it with t =
    // 1.4.
    for (; i + 2 < std::ssize(points) && left > lengthOf(i); ++i) left -= lengthOf(i);
    // The end is returned exactly, free of rounding. Pieces of no length, from repeated points or
    // a single one, must not reach the division below.
    if (progress == 1 || lengthOf(i) == 0) return progress == 1 ? points.back() : at(i);

    const float t = left / lengthOf(i);
    const Vec3 leaving = (at(i + 1) - at(i - 1)) / 2.0f;
    const Vec3 arriving = (at(i + 2) - at(i)) / 2.0f;
    // The second term vanishes at t = 0 and t = 1, so the line meets each point. One piece's
    // `arriving` equals the next one's `leaving`, so there is no corner between them.
    return glm::mix(at(i), at(i + 1), t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

}  // namespace

Tween::Tween(LifetimeRef lifetime, Node node) {
    if (!node) return;
    timeline_ = std::make_shared<Timeline>(std::move(lifetime), node.GetScene(), node);
    node.GetScene().Service<Tweens>().timelines_.push_back(timeline_);
}

Tween::Tween(LifetimeRef lifetime, Scene& scene)
    : timeline_(std::make_shared<Timeline>(std::move(lifetime), scene, std::nullopt)) {
    scene.Service<Tweens>().timelines_.push_back(timeline_);
}

// Works on a copy of the handle, because a callback may overwrite or destroy this one.
template <class Change>
Tween Tween::Edit(Change change) const {
    Tween self = *this;
    // An ended or empty handle skips the change but is still returned, so `change` never meets a
    // null timeline.
    if (IsActive()) change(*self.timeline_);
    return self;
}

Node Tween::Target() const {
    return timeline_ ? timeline_->target : Node();
}

// `from` stays unset here, since the value to begin from is known only when the step's turn comes.
Tween Tween::Drive(const Channel& channel, Vec4 to, float seconds, Curve ease) const {
    return Edit([&](Timeline& line) { line.Add({.seconds = seconds, .ease = ease, .channel = channel, .to = to}); });
}

Tween Tween::Move(Vec2 world, float seconds, Curve ease) const {
    return Drive({Target(), Kind::World, 0, 2}, {world, 0, 0}, seconds, ease);
}

Tween Tween::Move(Vec3 world, float seconds, Curve ease) const {
    return Drive({Target(), Kind::World, 0, 3}, {world, 0}, seconds, ease);
}

Tween Tween::MoveX(float world, float seconds, Curve ease) const {
    return Drive({Target(), Kind::World, 0, 1}, Vec4(world), seconds, ease);
}

// The two numbers are the first axis and how many axes to drive. `Vec4(world)` repeats the value
// in all four components.
Tween Tween::MoveY(float world, float seconds, Curve ease) const {
    return Drive({Target(), Kind::World, 1, 1}, Vec4(world), seconds, ease);
}

Tween Tween::MoveLocal(Vec2 local, float seconds, Curve ease) const {
    return Drive({Target(), Kind::Local, 0, 2}, {local, 0, 0}, seconds, ease);
}

Tween Tween::MoveLocal(Vec3 local, float seconds, Curve ease) const {
    return Drive({Target(), Kind::Local, 0, 3}, {local, 0}, seconds, ease);
}

Tween Tween::MoveAnchored(Vec2 anchored, float seconds, Curve ease) const {
    return Drive({Target(), Kind::Anchored, 0, 2}, {anchored, 0, 0}, seconds, ease);
}

Tween Tween::MoveAlong(std::vector<Vec3> points, float seconds, Curve ease) const {
    const Node node = Target();
    auto follow = [node, points = std::move(points), begun = false](float progress) mutable {
        // The start is read at the first call, after earlier steps have moved the node. It is
        // inserted only once, so later passes follow the same line.
        if (!std::exchange(begun, true)) points.insert(points.begin(), node.LocalPosition());
        node.SetLocalPosition(PointAlong(points, progress));
    };
    return Edit([&](Timeline& line) {
        line.Add({.seconds = seconds, .ease = ease, .channel = {node, Kind::Local, 0, 3}, .apply = std::move(follow)});
    });
}

Tween Tween::Scale(Vec3 scale, float seconds, Curve ease) const {
    return Drive({Target(), Kind::Scale, 0, 3}, {scale, 0}, seconds, ease);
}

Tween Tween::Rotate(float degrees, float seconds, Curve ease) const {
    return To("rotation", degrees, seconds, ease);
}

Tween Tween::Tint(Color color, float seconds, Curve ease) const {
    return Drive(Require(Target(), "color"), {color.r, color.g, color.b, color.a}, seconds, ease);
}

Tween Tween::To(std::string_view channel, float value, float seconds, Curve ease) const {
    return Drive(Require(Target(), channel), Vec4(value), seconds, ease);
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> set, Curve ease) const {
    // Progress is not clamped: from 10 to 20, 0.25 sets 12.5 and an overshoot of 1.1 sets 21.
    auto apply = [from, to, set = std::move(set)](float progress) { set(glm::mix(from, to, progress)); };
    return Edit([&](Timeline& line) { line.Add({.seconds = seconds, .ease = ease, .apply = std::move(apply)}); });
}

Tween Tween::Wait(float seconds) const {
    return Drive({}, Vec4(0), seconds, Ease::Linear);
}

Tween Tween::Call(std::function<void()> callback) const {
    return Edit([&](Timeline& line) { line.Add({.call = std::move(callback)}); });
}

Tween Tween::With() const {
    // The first step has none to join and starts at 0.
    return Edit([](Timeline& line) { line.nextStart = line.steps.empty() ? 0 : line.steps.back().start; });
}

Tween Tween::At(float seconds) const {
    return Edit([=](Timeline& line) { line.nextStart = std::max(seconds, 0.0f); });
}

Tween Tween::On(Node node) const {
    return Edit([=](Timeline& line) { line.target = node; });
}

Tween Tween::Relative() const {
    // With no steps the index wraps round to a huge number, and `at` throws instead of touching
    // memory outside the deque.
    return Edit([](Timeline& line) { line.steps.at(line.steps.size() - 1).relative = true; });
}

Tween Tween::Loops(int passes, Loop loop) const {
    return Edit([=](Timeline& line) {
        line.passes = passes;
        line.loop = loop;
    });
}

Tween Tween::Warp(Curve ease) const {
    return Edit([&](Timeline& line) { line.warp = ease; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    // An empty function is left out, because calling one would throw.
    return callback ? Edit([&](Timeline& line) { line.onUpdate.push_back(std::move(callback)); }) : *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return callback ? Edit([&](Timeline& line) { line.onComplete.push_back(std::move(callback)); }) : *this;
}

bool Tween::IsActive() const {
    return timeline_ && timeline_->IsActive();
}

void Tween::Kill() const {
    Edit([](Timeline& line) { line.End(); });
}

void Tween::Complete() const {
    Edit([](Timeline& line) { line.Complete(); });
}

void Tween::Restart() const {
    Edit([](Timeline& line) { line.Restart(); });
}

Task<> Tween::Finished() const {
    // This does not go through `Edit`, as a tween that has ended can still be awaited.
    return timeline_ ? timeline_->Finished() : CompletedTask();
}

Tweens::~Tweens() {
    // A callback that holds its own tween's handle would keep the timeline alive for ever;
    // releasing the callbacks breaks that circle. The list is emptied first, so code that runs
    // during the release does not meet it half torn down.
    for (const auto& timeline : std::exchange(timelines_, {})) timeline->Release();
}

// By index throughout, because callbacks and resumed tasks start tweens of their own.
void Tweens::Update(float deltaTime) {
    // The count is taken once, which leaves newcomers for the next frame. They may make the vector
    // reallocate, but the timelines themselves stay where they are.
    for (size_t i = 0, count = timelines_.size(); i < count; ++i) {
        Timeline& timeline = *timelines_[i];
        if (timeline.IsActive()) timeline.Advance(deltaTime);
        if (timeline.IsActive()) continue;
        timeline.End();
        timeline.Release();
        // Only the slot is cleared, so the indices hold until the loop is over. Until then
        // callbacks can meet null entries, which is why the other methods test for them.
        timelines_[i].reset();
    }
    std::erase(timelines_, nullptr);
}

bool Tweens::IsTweening(Node node) const {
    return node && std::any_of(timelines_.begin(), timelines_.end(),
                               [node](const auto& timeline) { return timeline && timeline->Drives(node); });
}

void Tweens::Kill(Node node) {
    for (size_t i = 0, count = timelines_.size(); node && i < count; ++i) {
        // The whole sequence ends, not just its steps for this node. Its entry stays in the list
        // until the next `Update`.
        if (timelines_[i] && timelines_[i]->Drives(node)) timelines_[i]->End();
    }
}

double Tweens::QuietFor() const {
    double quiet = std::numeric_limits<double>::infinity();
    for (const auto& timeline : timelines_) {
        if (timeline && timeline->IsActive()) quiet = std::min<double>(quiet, timeline->QuietFor());
    }
    return quiet;
}

size_t Tweens::ActiveCount() const {
    return std::count_if(timelines_.begin(), timelines_.end(),
                         [](const auto& timeline) { return timeline && timeline->IsActive(); });
}

}  // namespace Engine
