/*
 * Describes the effects of cars and board as Effect values and wraps each in a builder, which the
 * caller places and plays. Sleep, blockade, tar and tarpaulin also name an end clip, which
 * FinishAsync plays; the others have none. The dress functions run only when the builder starts,
 * so they hold what they need until then. Planes have a builder class of their own, because their
 * clip depends on the side they come from and they stay after landing.
 */
#include "app/assets/effects/car_animation_service.h"

#include <fmt/format.h>

#include "app/assets/effects/fx_component.h"
#include "app/common/model/animation_hashes.h"
#include "app/common/model/prefab_utils.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "engine/platform/i_platform.h"
#include "engine/render/sprite_renderer.h"

namespace Vantor {

namespace {

using Place = Effect::Place;

Ref<SpriteRenderer> FirstRenderer(Node go) {
    return go.GetInChildren<SpriteRenderer>();
}

/// Comes down from the front or from the side, and stays where it has landed.
class PlaneAnimation final : public AnimationBuilder {
public:
    // The clip is left out here, because it is known only once Configure receives the caller's
    // flag.
    PlaneAnimation(AnimationRegistry& registry, std::string prefab, std::string clipPrefix)
        : AnimationBuilder(registry, {.prefab = std::move(prefab)}), clipPrefix_(std::move(clipPrefix)) {}

private:
    // The higher order draws a flying plane over one that has landed.
    static constexpr int kFlyingSortingOrder = 1;
    static constexpr int kLandingSortingOrder = 0;

    // The flag comes from SetParameterBool and is false by default. With the prefix "AirplaneBig",
    // true gives "AirplaneBig_FrontLanding" and false "AirplaneBig_SideLanding".
    void Configure(Effect& effect, bool front) override {
        effect.clip = clipPrefix_ + (front ? "_FrontLanding" : "_SideLanding");
        effect.depth = Effect::ByRow(front ? SortOrder::kPlaneVertical : SortOrder::kPlaneHorizontal);
        effect.dress = [front](Node go) {
            // Must agree with the clip chosen above, since the end of any other clip is ignored.
            go.Require<Animator>()->SetBool(AnimationHashes::kFront, front);
            FirstRenderer(go)->SetSortingOrder(kFlyingSortingOrder);
        };
    }

    // Replaces the base's ending: the position is reported, but nothing is disposed, so the plane
    // stays until Dispose is called.
    void OnCompleted(Node go) override {
        FirstRenderer(go)->SetSortingOrder(kLandingSortingOrder);
        ReportPosition(go);
    }

    std::string clipPrefix_;
};

// Sets z to 0, so an InFront depth is then measured from 0.
AnimationBuilderPtr Placed(AnimationBuilderPtr builder, Vec2 position, Vec2 scale) {
    builder->SetPosition(Vec3(position, 0)).SetScale(scale);
    return builder;
}

}  // namespace

// --- Statuses

AnimationBuilderPtr CarAnimationService::GetSleepAnimation() {
    // So that neighbouring clouds do not bob in step.
    const auto desynchronise = [&random = random_](Node go) {
        // Throws if the controller has no clip of this name. The captured reference is to the
        // generator, not to this service.
        const float length = go.GetOrAdd<FxComponent>()->GetClipLength("SleepCloud_Idle");
        go.Require<Animator>()->SetFloat(AnimationHashes::kCycleOffset, random.Range(0.0F, length));
    };
    return Build({.prefab = "SleepCloud/SleepCloud.prefab",
                  .clip = "SleepCloud_Start",
                  .endClip = "SleepCloud_End",
                  .place = Place::AboveCar,
                  .depth = Effect::InFront(SortOrder::kFxSleepCloudOffset),
                  .dress = desynchronise});
}

// Values count from 0 and names from 1: 0 gives "Blockade1.prefab" with "Blockade_Start", 1 gives
// "Blockade2.prefab" with "Blockade_Start2". The end clip is the same for all.
AnimationBuilderPtr CarAnimationService::GetBlockadeAnimation(int value) {
    return Build({.prefab = fmt::format("Blockade/Blockade{}.prefab", value + 1),
                  .clip = value < 1 ? "Blockade_Start" : fmt::format("Blockade_Start{}", value + 1),
                  .endClip = "Blockade_End",
                  .place = Place::OverCar,
                  .depth = Effect::InFront(SortOrder::kFxBlockadeOffset)});
}

AnimationBuilderPtr CarAnimationService::GetTarAnimation() {
    return Build({.prefab = "Tar/Tar.prefab",
                  .clip = "Tar_Start",
                  .endClip = "Tar_End",
                  .place = Place::OverCar,
                  .depth = Effect::InFront(SortOrder::kFxBlockadeOffset)});
}

// The sprite is set at each start, so a reused instance does not keep the previous one.
AnimationBuilderPtr CarAnimationService::GetTarpaulinAnimation(Sprite sprite) {
    return Build({.prefab = "Tarpaulin/Tarpaulin.prefab",
                  .clip = "FillingTheBoard",
                  .endClip = "Tarpaulin_End",
                  .place = Place::OverCar,
                  .depth = Effect::InFront(SortOrder::kFxTarpaulinOffset),
                  .dress = [sprite](Node go) { FirstRenderer(go)->SetSprite(sprite); }});
}

// Disposed at the end of its clip even when awaited. As a child of the car it moves with it, at
// twice the scale set by the caller.
AnimationBuilderPtr CarAnimationService::GetPoliceLight() {
    return Build({.prefab = "BoosterCleanLine/CleanLineBoost_Signal.prefab",
                  .clip = "CleanLineBoost_Signal_End",
                  .place = Place::OnCar,
                  .depth = Effect::Fixed(SortOrder::kFxPoliceLight),
                  .scale = 2,
                  .endsByItself = true});
}

AnimationBuilderPtr CarAnimationService::GetHatStartAnimation() {
    Effect hat = Hat("Hat_Appear", SortOrder::kFxBlockadeOffset, AnimationHashes::kActive);
    // Makes the hat a child of the car, so it moves along; a gathered hat keeps the default place
    // and stays where the caller puts it.
    hat.place = Place::OnCar;
    return Build(std::move(hat));
}

AnimationBuilderPtr CarAnimationService::GetHatGatheredAnimation() {
    Effect hat = Hat("Hat_Gathered", SortOrder::kFxHatGathered, AnimationHashes::kRemove);
    // A gathered hat shows at scale 1, whatever size the caller sets.
    hat.ignoresScale = true;
    return Build(std::move(hat));
}

// The running progress event may bring a hat of its own.
Effect CarAnimationService::Hat(std::string clip, float offset, AnimatorKey trigger) const {
    // Asked for each hat, so a change of event shows in the next one. Without live ops or a task
    // the standard hat is used.
    auto* const liveOps = liveOps_.Find();
    const IProgressEventTask* const task = liveOps ? liveOps->ProgressEvent().TaskManager().Task() : nullptr;
    // One prefab serves both hat effects and the trigger selects the animation, so clip and
    // trigger must match or the end goes unnoticed.
    return {.prefab = task ? task->Prefab() : PrefabUtils::kHat,
            .clip = std::move(clip),
            .depth = Effect::InFront(offset),
            .type = {.poolable = true, .dynamic = DefaultGraphicType::HatPrefab},
            .dress = [trigger](Node go) { go.Require<Animator>()->SetTrigger(trigger); }};
}

// --- Effects that play once

AnimationBuilderPtr CarAnimationService::GetRollerAnimation() {
    // No depth is given, so the z of the template stays.
    return Build({.prefab = "RoadRoller/RoadRollerFX.prefab", .clip = "RoadRollerFX"});
}

AnimationBuilderPtr CarAnimationService::GetDriveSmokeAnimation() {
    return Build({.prefab = "DriveSmoke/DriveSmoke.prefab", .clip = "DriveSmoke"});
}

AnimationBuilderPtr CarAnimationService::GetRushSparkleAnimation() {
    return Build(
        {.prefab = "RushHours_Sparkle", .clip = "RushHours_Sparkle", .depth = Effect::Fixed(SortOrder::kRushSparkle)});
}

// The depth is worked out from y at the start, so the position must be set before playing.
AnimationBuilderPtr CarAnimationService::GetSnowStartAnimation() {
    return Build(
        {.prefab = "snow/Snow_Start.prefab", .clip = "Snow_Start", .depth = Effect::ByRow(SortOrder::kFxSnowStart)});
}

// Sorted like the start of the snow, but larger: a caller's scale of 0.5 becomes 0.8.
AnimationBuilderPtr CarAnimationService::GetSnowEndAnimation() {
    return Build({.prefab = "snow/Snow_End.prefab",
                  .clip = "Snow_End",
                  .depth = Effect::ByRow(SortOrder::kFxSnowStart),
                  .scale = 1.6F});
}

// A caller's scale of 1.5 becomes 1.2.
AnimationBuilderPtr CarAnimationService::GetGrassStartAnimation() {
    return Build({.prefab = "grass/GrassStart.prefab",
                  .clip = "GrassSparkle",
                  .depth = Effect::ByRow(SortOrder::kFxGrassStart),
                  .scale = 0.8F});
}

// The fixed depth makes its z independent of its row.
AnimationBuilderPtr CarAnimationService::GetJokerSplashAnimation() {
    return Build({.prefab = "JokerSplash/JokerSplash.prefab",
                  .clip = "JokerSplash",
                  .depth = Effect::Fixed(SortOrder::kFxSplash)});
}

// Comes with position and scale set, so the caller only has to play it.
AnimationBuilderPtr CarAnimationService::GetClownAnimation(Vec2 position, Vec2 scale) {
    return Placed(Build({.prefab = "clown/BubbleFX.prefab", .clip = "BubbleFX"}), position, scale);
}

AnimationBuilderPtr CarAnimationService::GetCarBoom(Vec2 position, Vec2 scale) {
    const Effect boom{
        .prefab = "BoomCar/Boom.prefab", .clip = "Boom", .depth = Effect::InFront(SortOrder::kFxBlockadeOffset)};
    return Placed(Build(boom), position, scale);
}

AnimationBuilderPtr CarAnimationService::GetHelicopterAnimation() {
    return Build(
        {.prefab = PrefabUtils::kHeli, .clip = "Helicopter_Start", .depth = Effect::ByRow(SortOrder::kFxHelicopter)});
}

AnimationBuilderPtr CarAnimationService::GetBigPlaneAnimation() {
    // Made directly, because Build creates only the base class, which would dispose of the plane
    // on landing.
    return std::make_shared<PlaneAnimation>(registry_, PrefabUtils::kBigPlane, "AirplaneBig");
}

AnimationBuilderPtr CarAnimationService::GetSmallPlaneAnimation() {
    // The clip prefix differs from the prefab's name: a landing from the front plays
    // "Airplane_FrontLanding".
    return std::make_shared<PlaneAnimation>(registry_, "AirPlane/Airplane/Small/AirPlaneSmall.prefab", "Airplane");
}

}  // namespace Vantor
