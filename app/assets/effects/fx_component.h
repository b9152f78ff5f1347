#pragma once

#include <functional>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "engine/animation/animator.h"

namespace Vantor {

/// Turns the end of a clip of its node's animator into a callback. Get it with `node.GetOrAdd<FxComponent>()`.
///
/// It works through an event on the clip, which every instance shares: the first registration fixes the clip's
/// completion point, and from then on every pass of that clip calls whichever callback the component holds.
class FxComponent final : public Component {
public:
    using Callback = std::function<void(Node)>;

    static constexpr bool kAddedOnDemand = true;
    static constexpr std::string_view kCompletedFunctionName = "Completed";
    static constexpr float kLastFrame = 0.95F;

    /// With `cleanEvent`, the callback is forgotten once it has run. Throws if there is no such clip.
    void SetCompletedCallback(LifetimeRef lifetime, std::string_view clipName, Callback onComplete,
                              bool cleanEvent = false);
    void SetOnCompleteCallback(LifetimeRef lifetime, std::string_view clipName, Callback onComplete,
                               float percent = kLastFrame);
    /// For a clip that already has its event.
    void SetOnCompleteCallback(LifetimeRef lifetime, Callback onComplete);

    /// Seconds.
    float GetClipLength(std::string_view clipName);

private:
    Animator& GetAnimator();
    Clip& FindAnimationClip(std::string_view clipName);
    void Completed();

    Ref<Animator> animator_;
    Callback onComplete_;
    bool cleanEvent_ = false;
};

}  // namespace Vantor
