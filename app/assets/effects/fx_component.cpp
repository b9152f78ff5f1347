/*
 * Calls a stored callback when a clip of the node's animator reaches its completion event.
 * Registering adds the event to the clip if it is missing and starts listening. There is one slot
 * for all clips, so a new callback replaces the last, and it must check for itself which clip has
 * ended.
 */
#include "app/assets/effects/fx_component.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Vantor {

void FxComponent::SetCompletedCallback(LifetimeRef lifetime, std::string_view clipName, Callback onComplete,
                                       bool cleanEvent) {
    SetOnCompleteCallback(std::move(lifetime), clipName, std::move(onComplete));
    // When true, the callback is dropped at its first call; otherwise it runs at every completion
    // event.
    cleanEvent_ = cleanEvent;
}

void FxComponent::SetOnCompleteCallback(LifetimeRef lifetime, std::string_view clipName, Callback onComplete,
                                        float percent) {
    SetOnCompleteCallback(std::move(lifetime), std::move(onComplete));
    Clip& clip = FindAnimationClip(clipName);
    const auto completes = [](const ClipEvent& event) { return event.name == kCompletedFunctionName; };
    // A second event would call back twice in one run. An event already there keeps its own time,
    // whatever percent says.
    if (std::none_of(clip.events.begin(), clip.events.end(), completes)) {
        clip.AddEvent({percent, std::string(kCompletedFunctionName)});
    }
}

void FxComponent::SetOnCompleteCallback(LifetimeRef lifetime, Callback onComplete) {
    GetAnimator();  // starts listening
    onComplete_ = onComplete ? lifetime.Guard(std::move(onComplete)) : Callback();
}

float FxComponent::GetClipLength(std::string_view clipName) {
    return FindAnimationClip(clipName).length;
}

Animator& FxComponent::GetAnimator() {
    // Subscribes only once, or each event would run Completed several times.
    if (!animator_) {
        animator_ = GetNode().Require<Animator>();
        animator_->On(Life(), std::string(kCompletedFunctionName), [this] { Completed(); });
    }
    return *animator_;
}

Clip& FxComponent::FindAnimationClip(std::string_view clipName) {
    Clip* const clip = GetAnimator().FindClip(clipName);
    if (clip == nullptr) throw std::runtime_error(fmt::format("Clip {} was not found", clipName));
    return *clip;
}

// A copy is called, because the callback may register the next one.
void FxComponent::Completed() {
    const Callback callback = cleanEvent_ ? std::exchange(onComplete_, nullptr) : onComplete_;
    if (callback) callback(GetNode());
}

}  // namespace Vantor
