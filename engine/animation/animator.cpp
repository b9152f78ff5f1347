/*
 * Plays the clips of a controller on a node tree, one state at a time. A step takes the waiting
 * transitions, moves the normalized time on, writes the sampled tracks through the bindings and
 * only then raises the events passed, so handlers find the nodes posed. A binding remembers what
 * its channel held before a clip first wrote to it, and leaving the clip or resetting puts that
 * back. Writing a channel or raising an event can run code that changes the state in mid-step, so
 * the loops compare `entries_` with its earlier value and stop if it has moved.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/animator_library.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

// States that lead to each other without taking time would otherwise hang the frame.
constexpr int kMaxStatesPerStep = 16;
// Twelve frames of 1/60 s must reach the end of a clip of 0.2 s, whichever way their sum is rounded.
constexpr double kTimeSlack = 1e-5;
// More passes of a loop than a frame could show (a tiny length, a huge speed) would stall it in raising their events.
constexpr double kMaxLoopsPerStep = 64;

bool Drives(const Clip& clip, int target) {
    return std::any_of(clip.tracks.begin(), clip.tracks.end(),
                       [=](const auto& track) { return track.target == target; });
}

// One curve is spread over all four components. With more, each fills its own and the rest stay 1,
// so a colour of three curves comes out opaque.
Vec4 Sample(const Clip::Track& track, float time) {
    Vec4 value(track.curves.size() == 1 ? track.curves[0].Evaluate(time) : 1);
    for (size_t i = 0; track.curves.size() > 1 && i < track.curves.size(); ++i) {
        value[static_cast<int>(i)] = track.curves[i].Evaluate(time);
    }
    return value;
}

}  // namespace

void Animator::Members(MemberVisitor& member) {
    member("controller", name_);
    member("speed", speed_);
}

void Animator::OnMembersChanged() {
    if (!controller_ && !name_.empty()) SetController(name_);
}

void Animator::OnEnable() {
    GetScene().Service<AnimatorLibrary>().newlyEnabled_.emplace_back(this);
}

// Looks up and binds before touching anything, so a throw leaves the old controller playing. The
// first reset needs the old controller and bindings still in place, because it puts their nodes
// back; the second enters the default clip of the new one.
void Animator::SetController(std::string name) {
    AnimatorController* controller = name.empty() ? nullptr : &GetScene().Service<AnimatorLibrary>().Get(name);
    std::vector<Binding> bindings = controller ? Bind(*controller) : std::vector<Binding>();
    Reset();
    name_ = std::move(name);
    controller_ = controller;
    bindings_ = std::move(bindings);
    Reset();
}

void Animator::Rebind() {
    if (!Destroyed()) SetController(name_);
}

// Bindings stand in the order of the controller's targets, because a track refers to both by one
// index. So an absent optional target still gets an entry, an empty one. A channel of the wrong
// kind, sprite or not, counts as absent.
std::vector<Animator::Binding> Animator::Bind(const AnimatorController& controller) const {
    std::vector<Binding> bindings;
    for (const auto& [path, name, optional, sprite] : controller.targets) {
        Node node = GetNode().Find(path);
        if (!node) node = GetNode().Search(path);
        auto channel = node ? Channel::Find(node, name) : std::nullopt;
        if (channel && channel->Member().Is<Sprite>() != sprite) channel.reset();
        if (!channel && !optional) {
            throw std::runtime_error(fmt::format("{}: nothing at {} takes the track \"{}:{}\"", controller.name,
                                                 GetNode().Path(), path, name));
        }
        bindings.push_back({channel});
    }
    return bindings;
}

void Animator::Reset() {
    triggers_.clear();
    parameters_.clear();
    for (size_t target = bindings_.size(); target-- > 0;) Restore(static_cast<int>(target));
    // Set before entering, since `Enter` reads the clip being left, and an index from the previous
    // controller could be out of range in this one.
    clip_ = controller_ ? controller_->defaultClip : 0;
    if (controller_) Enter(clip_, 0);
}

void Animator::Restore(int target) {
    Binding& binding = bindings_[target];
    if (!std::exchange(binding.held, false)) return;
    if (controller_->targets[target].sprite) {
        binding.channel->Member().Set(std::exchange(binding.restSprite, {}));
    } else {
        binding.channel->Set(binding.rest);
    }
}

bool Animator::HasTrigger(AnimatorKey trigger) const {
    const auto among = [trigger](const std::vector<Transition>& transitions) {
        return std::any_of(transitions.begin(), transitions.end(), [trigger](const Transition& each) {
            return each.on == Transition::On::Trigger && each.parameter == trigger;
        });
    };
    const std::span clips = Clips();
    return controller_ && (among(controller_->transitions) || std::any_of(clips.begin(), clips.end(), [&](auto& clip) {
                               return among(clip.transitions);
                           }));
}

void Animator::SetTrigger(AnimatorKey trigger) {
    // Out of the queue first, so a trigger waits there once, at the back: setting a, b, a leaves
    // b, a.
    ResetTrigger(trigger);
    if (HasTrigger(trigger)) triggers_.push_back(trigger);
    GetScene().Time().RequestFrame();  // the next step takes it
}

void Animator::SetFloat(AnimatorKey name, float value) {
    std::erase_if(parameters_, [name](const auto& parameter) { return parameter.first == name; });
    parameters_.emplace_back(name, value);
    GetScene().Time().RequestFrame();
}

float Animator::GetFloat(AnimatorKey name) const {
    for (const auto& [key, value] : parameters_) {
        if (key == name) return value;
    }
    return 0;
}

std::span<Clip> Animator::Clips() const {
    return controller_ ? controller_->clips : std::span<Clip>();
}

Clip* Animator::FindClip(std::string_view name) const {
    for (Clip& clip : Clips()) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

std::optional<int> Animator::IndexOf(AnimatorKey state) const {
    for (const Clip& clip : Clips()) {
        if (clip.state == state || AnimatorKey(clip.name) == state) return static_cast<int>(&clip - Clips().data());
    }
    return std::nullopt;
}

void Animator::Play(AnimatorKey state, float normalizedTime) {
    const auto index = IndexOf(state);
    if (!index)
        throw std::runtime_error(fmt::format("The animator \"{}\" at {} has no such state", name_, GetNode().Path()));
    Enter(*index, normalizedTime);
    Pose();
}

Subscription Animator::On(LifetimeRef lifetime, std::string eventName, std::function<void()> handler) {
    return onEvent_.Subscribe(std::move(lifetime),
                              [name = std::move(eventName), handler = std::move(handler)](const ClipEvent& event) {
                                  if (event.name == name) handler();
                              });
}

// A state's own transitions come before those from any state.
const Transition* Animator::NextTransition() const {
    if (!controller_) return nullptr;
    const auto first = [this](auto matches) -> const Transition* {
        for (const auto* list : {&CurrentClip()->transitions, &std::as_const(controller_->transitions)}) {
            const auto found = std::find_if(list->begin(), list->end(), matches);
            if (found != list->end()) return &*found;
        }
        return nullptr;
    };
    using enum Transition::On;
    // Triggers come before conditions, the longest-waiting first. One that the current clip cannot
    // take stays queued and does not block those behind it.
    for (const AnimatorKey trigger : triggers_) {
        const auto takesIt = [trigger](const Transition& way) { return way.on == Trigger && way.parameter == trigger; };
        if (const Transition* found = first(takesIt)) return found;
    }
    // A condition may stay true for many steps, so one that leads to the current clip is passed
    // over; otherwise it would start the clip again each time. A trigger may restart it.
    return first([this](const Transition& way) {
        return way.on != Trigger && way.clip != clip_ && GetBool(way.parameter) == (way.on == True);
    });
}

void Animator::TakeTransitions() {
    for (int taken = 0; taken < kMaxStatesPerStep; ++taken) {
        const Transition* transition = NextTransition();
        if (!transition) return;
        ResetTrigger(transition->parameter);
        Enter(transition->clip, 0);
    }
}

// Puts back the targets that the old clip drove and the new one does not. Those that both drive
// stay held with their first rest, so the value from before the clips survives a chain of states.
// After a clip with `keep` its targets stay held too, until a later clip puts them back or the
// animator is reset.
void Animator::Enter(int clip, double time) {
    const Clip& left = *CurrentClip();
    clip_ = clip;
    time_ = time;
    justEntered_ = true;
    posedAt_.reset();
    ++entries_;
    if (left.keep) return;
    // Last first, so that where two tracks overlap ("color" and "alpha") the older rest wins.
    for (auto track = left.tracks.rbegin(); track != left.tracks.rend(); ++track) {
        if (!Drives(*CurrentClip(), track->target)) Restore(track->target);
    }
}

void Animator::Advance(float seconds) {
    if (!controller_ || Destroyed()) return;
    TakeTransitions();
    // Neither backwards nor NaN, which an infinite speed gives in a frame that takes no time.
    double left = seconds * speed_ > 0 ? seconds * speed_ : 0.0;
    for (int visited = 0; visited < kMaxStatesPerStep; ++visited) {
        const Clip& clip = *CurrentClip();
        const int entry = entries_;
        const double from = time_;
        double to = clip.length > 0 ? from + left / clip.length : 1;
        if (clip.loop) to = std::min(to, from + kMaxLoopsPerStep);
        const bool ends = clip.next && to >= 1 - kTimeSlack;
        if (ends) {
            // Time left over goes to the next clip. With a length of 0.2 s, standing at 0.75, a
            // step of 0.1 s would reach 1.25; the clip needs only 0.05 s to end, and the next one
            // starts with the other 0.05 s.
            left = std::max(left - std::max(1 - from, 0.0) * clip.length, 0.0);
            to = 1;
        }
        time_ = to;
        Pose();
        if (entry != entries_ || !RaiseEvents(from, to) || !ends) return;
        Enter(*clip.next, 0);
        TakeTransitions();
    }
}

void Animator::OnAnimate(float deltaTime) {
    Advance(deltaTime);
    if (IsMoving()) GetScene().Time().RequestFrame();
}

// A clip that has run out, with nowhere to go, leaves its nodes as they are until something changes the animator.
bool Animator::IsMoving() const {
    if (!controller_ || speed_ <= 0) return false;
    const Clip& clip = *CurrentClip();
    return clip.loop || clip.next || time_ < 1 || IsInTransition();
}

// Gives a state that was entered but not yet posed its first pose, without moving time or raising
// events.
void Animator::PoseIfWaiting() {
    if (!controller_ || !ActiveAndEnabled() || posedAt_) return;
    TakeTransitions();
    Pose();
}

void Animator::Pose() {
    const Clip& clip = *CurrentClip();
    // A parameter can stand in for the clock. The fraction of a loop wraps, 2.25 to 0.25, while
    // any other clip is clamped and stands at its end.
    double time = clip.motionTime ? GetFloat(*clip.motionTime) : time_;
    if (clip.cycleOffset) time += GetFloat(*clip.cycleOffset);
    const auto fraction = static_cast<float>(clip.loop ? time - std::floor(time) : std::clamp(time, 0.0, 1.0));
    // An unchanged fraction writes nothing, so a clip that has run out does not overwrite what
    // other code sets on its nodes.
    if (std::exchange(posedAt_, fraction) == fraction) return;

    const int entry = entries_;
    for (const Clip::Track& track : clip.tracks) {
        if (entry != entries_) return;  // switching a node on or off ran code that moved the animator on
        Binding& binding = bindings_[track.target];
        if (!binding.channel) continue;
        const bool first = !std::exchange(binding.held, true);
        const Vec4 value = Sample(track, fraction);
        if (track.sprites.empty()) {
            if (first) binding.rest = binding.channel->Get();
            binding.channel->Set(value);
        } else {
            if (first) binding.restSprite = binding.channel->Member().Get<Sprite>();
            // The curve holds an index into the track's sprites; its keys are stepped, so no
            // fraction between two sprites comes up.
            binding.channel->Member().Set(track.sprites[static_cast<size_t>(value.x)]);
        }
    }
}

// Raises the events after `from` and up to `to`. Both ends are shifted by the same slack, so
// consecutive steps neither miss an event nor raise it twice. A loop going from 0.9 to 2.1 with an
// event at 0.5 tries 0.5, 1.5 and 2.5, and raises only the one at 1.5.
bool Animator::RaiseEvents(double from, double to) {
    const Clip& clip = *CurrentClip();
    const int entry = entries_;
    // The moment of entering counts as passed in the first step, so an event at 0 is raised too.
    const double after = from + (std::exchange(justEntered_, false) ? -kTimeSlack : kTimeSlack);
    const double upTo = to + kTimeSlack;
    const auto lastPass = clip.loop ? static_cast<int64_t>(upTo) : 0;
    for (auto pass = clip.loop ? static_cast<int64_t>(from) : 0; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : clip.events) {
            const double time = static_cast<double>(pass) + event.time;
            if (time <= after || time > upTo) continue;
            Scene& scene = GetScene();
            scene.Guarded([&] { onEvent_.Invoke(event); });
            scene.Guarded([&] { scene.Service<AnimatorLibrary>().OnEvent().Invoke(*this, event); });
            if (Destroyed() || entry != entries_) return false;
        }
    }
    return true;
}

}  // namespace Engine
