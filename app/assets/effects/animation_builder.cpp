/*
 * Carries one visual effect from its setup to the return of its instance to the prefab service.
 * The setters only store values; Start takes an instance, registers the builder, places and
 * dresses the instance and hooks the clip's end. That end reaches the lambda in WatchClip, which
 * completes the tasks made by AwaitClip and, for an effect that ends by itself, calls OnCompleted
 * and so Dispose. Once lifetime_ has ended, starting, finishing and disposing have no effect.
 */
#include "app/assets/effects/animation_builder.h"

#include <algorithm>
#include <stdexcept>

#include "app/assets/effects/animation_service.h"
#include "app/assets/effects/fx_component.h"
#include "app/assets/prefab_service.h"
#include "app/common/model/animation_hashes.h"
#include "app/foundation/rx_service.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace Vantor {

using Place = Effect::Place;

AnimationBuilder::AnimationBuilder(AnimationRegistry& registry, Effect effect)
    : registry_(registry), effect_(std::move(effect)), lifetime_(registry.Life()) {}

// A HUD point is converted here, once, so the effect does not follow a camera that moves later.
IAnimationBuilder& AnimationBuilder::SetPosition(Vec3 position) {
    if (effect_.place == Place::HudPoint && lifetime_.Alive()) {
        position = Vec3(registry_.GetScene().GetCamera().WorldToViewport(Vec2(position)), 0);
    }
    return Set(position_, position);
}

// The first two places copy the position now, so a car that drives on leaves the effect behind;
// OnCar makes the car its parent instead. With fieldSize 2, a car at y 3 gives AboveCar y 4. Other
// places ignore the call, scale included.
IAnimationBuilder& AnimationBuilder::SetGameObject(Node go, float fieldSize) {
    switch (effect_.place) {
        case Place::OverCar: position_ = go.Position(); break;
        case Place::AboveCar: position_ = go.Position() + Vec3(0, fieldSize / 2, 0); break;
        case Place::OnCar: parent_ = go; break;
        default: return *this;
    }
    return SetScale(Vec2(go.LocalScale()));
}

IAnimationBuilder& AnimationBuilder::Done(LifetimeRef lifetime, std::function<void()> onComplete) {
    // Cleared first, so that an empty function removes the earlier callback.
    onComplete_ = nullptr;
    if (onComplete) onComplete_ = lifetime.Guard(std::move(onComplete));
    return *this;
}

IAnimationBuilder& AnimationBuilder::Done(LifetimeRef lifetime, std::function<void(Vec2)> onCompletePosition) {
    onCompletePosition_ = nullptr;
    if (onCompletePosition) onCompletePosition_ = lifetime.Guard(std::move(onCompletePosition));
    return *this;
}

IAnimationBuilder& AnimationBuilder::Delay(float seconds) {
    // The registry's queue shares ownership, so the builder survives its delay even if the caller
    // drops it.
    if (lifetime_.Alive()) registry_.Delay(shared_from_this());
    return Set(delay_, seconds);
}

Task<Node> AnimationBuilder::PlayAnimationAsync() {
    if (!lifetime_.Alive()) return CompletedTask(Node());
    // Unless the effect ends by itself, the clip's end completes the task but leaves the instance
    // showing.
    Start(false);
    return AwaitClip();
}

Task<Node> AnimationBuilder::FinishAsync() {
    if (!lifetime_.Alive() || !instance_ || effect_.endClip.empty()) {
        Dispose();
        return CompletedTask(Node());
    }
    // Hooked before the trigger fires. The end clip completes the waiters without disposing, so
    // the node they receive is still in use.
    WatchClip(effect_.endClip, false);
    // A controller may take it as either.
    animator_->SetBool(AnimationHashes::kRemoveStatus, true);
    animator_->SetTrigger(AnimationHashes::kRemove);
    return AwaitClip();
}

void AnimationBuilder::Start(bool endsByItself) {
    if (!lifetime_.Alive()) return;
    if (instance_) throw std::logic_error("The effect " + effect_.prefab + " is already playing");
    // Must precede every read of effect_ below, since a subclass may replace the clip, the depth
    // or the dressing.
    Configure(effect_, parameterBool_);

    const Node parent = parent_ && effect_.place != Place::Screen ? parent_ : registry_.Parent();
    instance_ = registry_.Prefabs().Get(effect_.type, effect_.prefab, parent);
    animator_ = instance_.Get<Animator>();
    // From here the registry keeps the builder alive, so a caller need not hold on to it.
    registry_.Add(shared_from_this());
    // It goes with its parent, which may be a car or a screen.
    instanceGone_.Attach(instance_.Life(), [this] {
        // Emptied first, so that Dispose does not undress a node that is ending.
        instance_ = {};
        Dispose();
    });

    InitGameObject();
    if (effect_.dress) effect_.dress(instance_);
    if (effect_.place == Place::HudPoint) KeepOnScreen();
    if (!effect_.clip.empty()) WatchClip(effect_.clip, endsByItself || effect_.endsByItself);
    // Last, so that the instance is already placed, dressed and watched when it shows.
    instance_.SetActive(true);
}

void AnimationBuilder::InitGameObject() const {
    if (effect_.place == Place::HudPoint) instance_.SetAnchors(Vec2(position_), Vec2(position_));
    if (effect_.place == Place::HudPoint || effect_.place == Place::Hud || effect_.place == Place::Screen) {
        instance_.SetAsLastSibling();  // as a new one would be
        return;
    }
    instance_.SetLocalPosition(Vec3(Vec2(position_), DepthOfInstance()));
    // A caller's scale of 1.5 and an effect's scale of 2 give 3; with ignoresScale it is 1.
    instance_.SetLocalScale(Vec3(effect_.ignoresScale ? Vec2(1) : scale_ * effect_.scale, 0.1F));
    instance_.SetRotation(instance_.Rotation() + rotation_);
}

// A text over a cell at the board's edge is wider than the cell: its point moves in until the text, at the largest
// size that its clip gives it, lies inside its parent.
void AnimationBuilder::KeepOnScreen() const {
    const Vec2 room = instance_.Parent().Size();
    // An empty parent would make the division below divide by zero.
    if (effect_.onScreenScale <= 0 || room.x <= 0 || room.y <= 0) return;
    float width = 0;
    for (const Ref<Label>& label : instance_.GetAllInChildren<Label>(Among::All)) {
        width = std::max(width, label->PreferredWidth());
    }
    // Half the text as a share of the parent: width 200 at scale 1.5 in a room of 1000 gives 0.15,
    // so x stays within 0.15 and 0.85. For a text wider than the parent both limits become 0.5,
    // which centres it.
    const Vec2 half = Vec2(width, instance_.Size().y) * (effect_.onScreenScale / 2) / room;
    const Vec2 point = glm::clamp(Vec2(position_), glm::min(half, Vec2(0.5F)), glm::max(Vec2(1) - half, Vec2(0.5F)));
    instance_.SetAnchors(point, point);
}

float AnimationBuilder::DepthOfInstance() const {
    using enum Effect::Depth::Kind;
    const auto [kind, value] = effect_.depth;
    switch (kind) {
        case Fixed: return value;
        // Needs the owner's z in position_. Under OnCar no position is taken from the car, so the
        // offset counts from the parent itself.
        case InFrontOfOwner: return position_.z - value;
        case ByRow: return SortOrder::SortVertically(value, position_.y);
        default: return instance_.LocalPosition().z;
    }
}

// A status may be removed before it has fully appeared; its end then also releases whoever awaited its start.
void AnimationBuilder::WatchClip(std::string_view clip, bool endsByItself) {
    const auto completed = [this, name = std::string(clip), endsByItself](Node go) {
        // The component reports the end of whichever clip carries the event, so other clips are
        // filtered out here.
        if (animator_->CurrentClip()->name != name) return;
        const auto self = shared_from_this();
        // Taken out before OnCompleted, because Dispose cancels the waiters it still finds.
        const auto waiting = std::exchange(waiting_, {});
        if (endsByItself) OnCompleted(go);
        for (const Completion<Node>& waiter : waiting) waiter.Complete(go);
    };
    instance_.GetOrAdd<FxComponent>()->SetCompletedCallback(lifetime_, clip, completed);
}

Task<Node> AnimationBuilder::AwaitClip() {
    return waiting_.emplace_back(registry_.Life()).GetTask();
}

void AnimationBuilder::OnCompleted(Node go) {
    // Copied, because the callback may dispose of this builder and so clear the member while it
    // runs.
    if (const auto onComplete = onComplete_) onComplete();
    ReportPosition(go);
    Dispose();
}

void AnimationBuilder::ReportPosition(Node go) const {
    if (const auto report = onCompletePosition_) report(Vec2(go.Position()));
}

void AnimationBuilder::Dispose() {
    if (!lifetime_.Alive()) return;
    // Remove may drop the last other reference, and members are still used after it.
    const auto self = shared_from_this();
    // The instance's next user must not find it paused, or lifted above a tutorial.
    Resume();
    for (const auto& [drawable, layer] : formerLayers_) {
        if (drawable) drawable->SetLayer(layer);
    }
    if (instance_ && effect_.undress) effect_.undress(instance_);
    lifetime_.End();
    // Unhooked before the return, so that the end of the instance under its next user does not
    // reach this builder.
    instanceGone_.Reset();
    player_.reset();
    animator_ = {};
    onComplete_ = nullptr;
    onCompletePosition_ = nullptr;
    registry_.Remove(self);
    registry_.Prefabs().Return(std::exchange(instance_, {}));
    for (const Completion<Node>& waiter : std::exchange(waiting_, {})) waiter.Cancel();
}

void AnimationBuilder::SetAnimating(bool on) {
    if (animator_) animator_->SetEnabled(on);
}

void AnimationBuilder::ChangeLayer(SortingLayer layer) {
    if (!instance_) return;
    const bool first = formerLayers_.empty();
    for (const Ref<Drawable>& drawable : instance_.GetAllInChildren<Drawable>(Among::All)) {
        // Only the first change records the layers, so after several changes Dispose still
        // restores the ones before the first.
        if (first) formerLayers_.emplace_back(drawable, drawable->Layer());
        drawable->SetLayer(layer);
    }
}

void AnimationBuilder::SetTrigger(AnimatorKey trigger) {
    if (animator_) animator_->SetTrigger(trigger);
}

Task<> AnimationBuilder::SetTriggerAsync(AnimatorKey trigger) {
    if (!lifetime_.Alive() || !animator_) return CompletedTask();
    // Kept between calls, because the player remembers the last trigger. Dispose destroys it,
    // which lets a pending play complete instead of being cancelled.
    if (!player_) player_.emplace(animator_, registry_.Rx());
    return player_->PlayAsyncAnimation(registry_.Life(), trigger);
}

}  // namespace Vantor
