/*
 * Declares the builder that takes one effect through waiting, playing and disposal, for a single
 * use. Calls chain, and values that Start reads must be set before it. Instances must be owned by
 * a shared_ptr, because the builder registers itself through shared_from_this. Subclasses adjust
 * the effect in Configure and its ending in OnCompleted.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/assets/contracts/i_animation_builder.h"
#include "app/assets/effects/async_animation_player.h"
#include "app/assets/effects/effect.h"

namespace Vantor {

class AnimationRegistry;

class AnimationBuilder : public IAnimationBuilder, public std::enable_shared_from_this<AnimationBuilder> {
public:
    AnimationBuilder(AnimationRegistry& registry, Effect effect);

    IAnimationBuilder& SetPosition(Vec3 position) override;
    IAnimationBuilder& SetScale(Vec2 scale) override { return Set(scale_, scale); }
    IAnimationBuilder& SetRotation(float degrees) override { return Set(rotation_, degrees); }
    IAnimationBuilder& SetParent(Node parent) override { return Set(parent_, parent); }
    IAnimationBuilder& SetGameObject(Node go, float fieldSize) override;
    IAnimationBuilder& SetParameterBool(bool value) override { return Set(parameterBool_, value); }
    IAnimationBuilder& Done(LifetimeRef lifetime, std::function<void()> onComplete) override;
    IAnimationBuilder& Done(LifetimeRef lifetime, std::function<void(Vec2)> onCompletePosition) override;

    // Disposes at the end of the clip; an effect without a clip stays until Dispose.
    void PlayAnimation() override { Start(true); }
    IAnimationBuilder& Delay(float seconds) override;
    Task<Node> PlayAnimationAsync() override;
    Task<Node> FinishAsync() override;
    void Dispose() override;

    // Has no effect before Start, and is not remembered for it.
    void Pause() override { SetAnimating(false); }
    void Resume() override { SetAnimating(true); }
    void ChangeLayer(SortingLayer layer) override;
    void SetTrigger(AnimatorKey trigger) override;
    Task<> SetTriggerAsync(AnimatorKey trigger) override;

    /// Counts the delay down; true once it has run out.
    bool Update(float deltaTime) { return (delay_ -= deltaTime) <= 0; }

protected:
    /// The last chance to change the effect, when the caller has had its say.
    virtual void Configure(Effect& /*effect*/, bool /*parameterBool*/) {}
    /// The end of an effect that nobody awaits.
    virtual void OnCompleted(Node go);
    // Separate from OnCompleted, so that an override can report without disposing.
    void ReportPosition(Node go) const;

private:
    template <class T>
    IAnimationBuilder& Set(T& member, T value) {
        member = std::move(value);
        return *this;
    }

    void Start(bool endsByItself);
    void InitGameObject() const;
    void KeepOnScreen() const;
    float DepthOfInstance() const;
    void WatchClip(std::string_view clip, bool endsByItself);
    Task<Node> AwaitClip();
    void SetAnimating(bool on);

    // lifetime_ is made from the registry's own, and public methods check it before they use this
    // reference.
    AnimationRegistry& registry_;
    Effect effect_;
    // In viewport coordinates for HudPoint, otherwise as the caller gave it.
    Vec3 position_{0};
    Vec2 scale_{1};
    float rotation_ = 0;
    Node parent_;
    bool parameterBool_ = false;
    float delay_ = 0;
    std::function<void()> onComplete_;
    std::function<void(Vec2)> onCompletePosition_;

    // Empty before Start and after Dispose; Start takes a filled one as a sign that the effect is
    // playing.
    Node instance_;
    Ref<Animator> animator_;
    std::optional<AsyncAnimationPlayer> player_;
    // Empty until the first ChangeLayer.
    std::vector<std::pair<Ref<Drawable>, SortingLayer>> formerLayers_;
    // Completed by the end of a watched clip, cancelled by Dispose.
    std::vector<Completion<Node>> waiting_;
    EndHook instanceGone_;
    Lifetime lifetime_;  // until it is disposed
};

}  // namespace Vantor
