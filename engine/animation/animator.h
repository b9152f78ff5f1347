#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/channel.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays a controller's clips on its node and those below, whether or not anything is drawn.
/// Disabling it pauses it. When its node is deactivated it puts back what it changed, and starts afresh next time.
class Animator : public Component {
public:
    /// A name that `AnimatorLibrary::Get` takes; empty for none. Throws if a track finds nothing to drive.
    void SetController(std::string name);
    const std::string& ControllerName() const { return name_; }

    /// A trigger waits until a state takes it, and they are taken in the order set. One that no state knows is ignored.
    void SetTrigger(AnimatorKey trigger);
    void ResetTrigger(AnimatorKey trigger) { std::erase(triggers_, trigger); }
    bool HasTrigger(AnimatorKey trigger) const;
    void SetBool(AnimatorKey name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(AnimatorKey name) const { return GetFloat(name) != 0; }
    void SetFloat(AnimatorKey name, float value);
    float GetFloat(AnimatorKey name) const;
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    /// Enters a state now. Throws if there is none of that name.
    void Play(AnimatorKey state, float normalizedTime = 0);
    bool HasState(AnimatorKey state) const { return IndexOf(state).has_value(); }
    /// Back to the default state, without triggers or parameters, and with the tracks' nodes looked up again.
    void Rebind();
    /// What each frame does. 0 takes the waiting triggers and shows the result at once.
    void Advance(float seconds);

    std::span<Clip> Clips() const;
    /// Null if there is none.
    Clip* FindClip(std::string_view name) const;
    /// Null without a controller.
    const Clip* CurrentClip() const { return controller_ ? &controller_->clips[clip_] : nullptr; }
    AnimatorKey CurrentState() const { return controller_ ? CurrentClip()->state : AnimatorKey(); }
    /// Passes of the clip since the state was entered; it goes on past 1.
    float NormalizedTime() const { return static_cast<float>(time_); }
    bool IsLooping() const { return controller_ && CurrentClip()->loop; }
    /// States change in an instant, so this means that the next step will change it.
    bool IsInTransition() const { return NextTransition() != nullptr; }

    /// Each event is raised once for every pass of its clip, however long the frame.
    Event<const ClipEvent&>& OnEvent() { return onEvent_; }
    Subscription On(LifetimeRef lifetime, std::string eventName, std::function<void()> handler);

    /// controller, speed
    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override;

private:
    friend class AnimatorLibrary;

    struct Binding {
        std::optional<Channel> channel;  // none for an optional target that is absent
        bool held = false;               // a clip has changed it, and `rest` is what it was
        Vec4 rest{0};
        Sprite restSprite{};
    };

    void OnEnable() override;
    void OnNodeDeactivated() override { Reset(); }
    void OnAnimate(float deltaTime) override;
    bool IsMoving() const;

    std::vector<Binding> Bind(const AnimatorController& controller) const;
    void Reset();
    void Restore(int target);
    std::optional<int> IndexOf(AnimatorKey state) const;
    const Transition* NextTransition() const;
    void TakeTransitions();
    void Enter(int clip, double time);
    void Pose();
    void PoseIfWaiting();
    /// False if a handler took the animator elsewhere.
    bool RaiseEvents(double from, double to);

    std::string name_;
    float speed_ = 1;
    AnimatorController* controller_ = nullptr;
    std::vector<Binding> bindings_;
    std::vector<AnimatorKey> triggers_;
    std::vector<std::pair<AnimatorKey, float>> parameters_;
    int clip_ = 0;
    double time_ = 0;
    int entries_ = 0;
    bool justEntered_ = true;
    std::optional<float> posedAt_;
    Event<const ClipEvent&> onEvent_;
};

}  // namespace Engine
