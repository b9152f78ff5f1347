/*
 * Turns the outcome of a hit or a roller's pass into clips, sprite changes, sounds, sparkles and
 * sometimes score text on the field's view. The rules change the model first, and the methods here
 * read what is left, from the hit points passed in or from the model, to choose between a next
 * stage and an ending. Delayed steps that touch a field are tied to that field's node life, while
 * delayed sparkles keep only a copied position. Nothing here removes a field or changes its model.
 */
#include "app/game/board/hit_animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/contracts/sort_order.h"
#include "app/common/model/animation_hashes.h"
#include "app/common/model/prefab_utils.h"
#include "app/game/board/board_effects.h"
#include "app/game/board/board_view.h"
#include "gameplay/board/barriers_utils.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/create_fields.h"
#include "shared/text.h"

namespace Vantor {
namespace {

using namespace AnimationHashes;

// The hits that each thing is drawn for.
constexpr int kBatteryCarHits = 2;
// Picture stages are numbered by hits taken, which is the full count less the points left: a tire
// with 1 left shows stage 1.
constexpr int kTireHits = 2;
constexpr int kWreckHits = 4;
constexpr int kFountainHits = 3;
constexpr int kSiloHits = 4;

/// From the roller's touch until the car is flat.
constexpr float kFlattenSeconds = 0.3F;

/// The next stage's picture comes at the bottom of the squash, so that it is the one that springs up.
void ChangeTo(FieldView& field, std::string sprite) {
    constexpr float kSquashSeconds = 0.07F;
    field.PlayAnimation(kChange);
    // The callback runs later and holds the field by reference, so the tween is bound to the life
    // of the field's node. The sprite name is moved in because the caller's string will be gone by
    // then.
    Tween(field.NodeLife(), field.Go()).Wait(kSquashSeconds).Call([&field, sprite = std::move(sprite)] {
        field.ReplaceSprite(sprite);
    });
}

Vec2 PlaceOf(const FieldView& field) {
    return Vec2(field.Go().Position());
}

void SparkleAfter(BoardView& view, float seconds, const FieldView& field) {
    // The position is taken now, so the sparkles still appear in the right place if the field has
    // gone when the delay ends.
    BoardEffects::After(view, seconds, [&view, place = PlaceOf(field)] { BoardEffects::SpawnSparkles(view, place); });
}

}  // namespace

// `hitPoints` is what remains after the hit, except for cones, where it only tells a match from a
// booster. `seconds` matters to wrecks, barriers and smog alone.
void HitAnimator::ShowHit(FieldView& field, HitKind kind, HitContext hit, float seconds) const {
    switch (kind) {
        case HitKind::Car: return BlowUpCar(field);
        case HitKind::Cone: return HitCones(field, hit);
        case HitKind::BatteryCar: return ChargeBatteryCar(field, hit.hitPoints);
        case HitKind::Tire: return HitTire(field, hit.hitPoints);
        case HitKind::Balloon: return HitBalloon(field, hit.hitPoints);
        case HitKind::Wreck: return RepairWreck(field, hit.hitPoints, seconds);
        case HitKind::Barrier: return OpenBarrier(field, seconds);
        case HitKind::Silo: return HitBuilding(field, kSiloHits);
        case HitKind::Fountain: return HitBuilding(field, kFountainHits);
        case HitKind::TrafficLight: return field.PlayAnimation(kFieldFinish);
        case HitKind::Antenna: view_.Sounds().Play(SingleSound::Pole); return field.PlayAnimation(kFieldFinish);
        case HitKind::Bin:
            // A bin gives no sign of a hit until its last point is gone.
            if (hit.hitPoints > 0) return;
            view_.Sounds().Play(SingleSound::Bin);
            return Collect(field);
        case HitKind::Smog:
            // Only a common hit shows points for smog; the cloud clears either way.
            if (hit.hitType == HitType::Common) {
                const int points = view_.Controller().ScoreController().GetPoints(ScoreType::SMOG);
                view_.ShowScoreFx({points, GamePlayCarColorTypes::kSmog, PlaceOf(field), seconds});
            }
            return ClearSmog(field);
    }
}

// Smog and cones leave in their usual way but show no points here. Everything else is flattened by
// the roller, and sparkles once it is flat.
void HitAnimator::ShowCrush(FieldView& field, HitKind kind) const {
    if (kind == HitKind::Smog) {
        ClearSmog(field);
    } else if (kind == HitKind::Cone) {
        view_.Sounds().Play(SingleSound::Stake);
        ScaleConesAway(field);
    } else {
        field.PlayAnimation(kRollerHit);
        SparkleAfter(view_, kFlattenSeconds, field);
    }
}

// --- Cars and obstacles

void HitAnimator::BlowUpCar(FieldView& car) const {
    car.PlayAnimation("match");
    // The burst waits until the car has shrunk and is placed where the car is at that moment, so
    // the car's view must last until the tween completes.
    view_.Peers().tweens.ScaleDownCar(car.NodeLife(), car.Go()).OnComplete([&view = view_, &car] {
        const Vec2 scale(view.PositionProvider().GetTileScale());
        const AnimationBuilderPtr boom = view.Peers().effects->GetCarBoom(PlaceOf(car), scale);
        view.Place(boom, Vec3(PlaceOf(car), SortOrder::kFxSparkle)).PlayAnimation();
    });
}

// A match takes one cone, and says so in `hitPoints`; a booster takes them all.
void HitAnimator::HitCones(FieldView& stack, HitContext hit) const {
    const FieldModel& model = stack.Model();
    const int points = view_.Controller().ScoreController().GetPoints(ScoreType::STAKE);
    // A match adds its points to the combined score for the cell and makes the sound. A common hit
    // with zero points shows its score directly, and other hit types show none.
    if (hit.hitPoints != 0) {
        view_.TextController().CombineDelayedScore(model.Position(), points);
        view_.Sounds().Play(SingleSound::Stake);
    } else if (hit.hitType == HitType::Common) {
        view_.ShowScoreFx({points, GamePlayCarColorTypes::kStake, PlaceOf(stack)});
    }
    // The model already holds the new count, so 0 means that the last cone has gone.
    if (model.Stake() == 0) return ScaleConesAway(stack);

    // The lower stack takes the trigger over, and wobbles.
    stack.PlayAnimation(model.Stake() == 2 ? kFromThreeToTwo : kFromTwoToOne);
    // The asset follows the count left: going from three cones to two plays kFromThreeToTwo and
    // then loads the stack of 2.
    stack.ReplaceAsset(StakeTypes::GetStake(model.Stake(), model.Color()));
}

void HitAnimator::ScaleConesAway(FieldView& stack) const {
    // Sparkles wait for the shrinking to end, unlike those in Collect, which start at once.
    view_.Peers().tweens.ScaleDownCar(stack.NodeLife(), stack.Go()).OnComplete([&view = view_, &stack] {
        BoardEffects::SpawnSparkles(view, PlaceOf(stack));
    });
}

void HitAnimator::ClearSmog(FieldView& cloud) const {
    view_.Sounds().Play(SingleSound::Smog);
    cloud.PlayAnimation(kFieldFinish);
}

// The clip draws in the longest arm that there can be, so a shorter one begins part of the way through.
void HitAnimator::OpenBarrier(FieldView& barrier, float seconds) const {
    // The length is read from the tile, so the rules must not clear it before the opening is
    // shown.
    const int armLength = view_.Controller().GetTile(barrier.Model().Position())->Barrier();
    const float share = std::min(static_cast<float>(armLength) / BarriersUtils::kMaxStages, 1.0F);
    const Ref<Animator> animator = barrier.GetAnimator();
    // The start point is set before the clip plays, so that the first frame already shows the
    // right length. An arm of half the longest has a share of 0.5 and starts at 0.5.
    animator->SetFloat(BarriersUtils::kMotionTimeName, 1 - share);
    animator->Play(BarriersUtils::GetClipName(barrier.Model().Direction()));

    CarTweenService& tweens = view_.Peers().tweens;
    // The time shrinks with the share, so short and long arms open at the same speed: half an arm
    // takes half of `seconds`.
    tweens.TweenFloat(barrier.NodeLife(), animator, BarriersUtils::kMotionTimeName, 1, seconds * share);
    tweens.BounceBarrier(barrier.NodeLife(), barrier.Go());
    view_.Peers().audio->Play("barrier_up");
}

// A booster takes only a point too, so it is the points that say when a building falls.
void HitAnimator::HitBuilding(FieldView& building, int stages) const {
    const int left = building.Model().ObstaclePoints();
    if (left <= 0) return building.PlayAnimation(kFieldFinish);
    view_.Sounds().Play(SingleSound::Fountain);
    const std::string sprite = ReplaceAll(building.Asset(), PrefabUtils::kPrefabSuffix, "");
    // Undamaged buildings use the plain name, and damaged ones add the number of points lost. A
    // silo of 4 with 3 left gets suffix 1, and with 1 left suffix 3.
    ChangeTo(building, left < stages ? fmt::format("{}{}", sprite, stages - left) : sprite);
}

// --- Goals

void HitAnimator::ChargeBatteryCar(FieldView& car, int hitPoints) const {
    const AssetPathFactory paths = view_.AssetPathsFactory();
    const FieldModel& model = car.Model();
    // With 1 point left this is stage 1, and with 0 it is stage 2. The last charge is thus one
    // more picture, not an ending.
    const int stage = kBatteryCarHits - hitPoints;
    car.ReplaceBatteryCarSprite(paths.GetBatteryCarAssetPath(stage, model.Id()),
                                paths.GetBatteryCarSprite(stage, model.Direction(), model.Id()));
    car.PlayAnimation(kChange);
}

void HitAnimator::HitTire(FieldView& tire, int hitPoints) const {
    view_.Sounds().Play(SingleSound::Tire);
    // The last hit ends the tire at once, after the same sound as the earlier one.
    if (hitPoints == 0) return Collect(tire);
    ChangeTo(tire, view_.AssetPathsFactory().GetTireSprite(kTireHits - hitPoints, tire.Model().Id()));
}

void HitAnimator::HitBalloon(FieldView& balloon, int hitPoints) const {
    // The last hit plays only the finishing clip, without the balloon sound.
    if (hitPoints == 0) return balloon.PlayAnimation(kFieldFinish);
    view_.Sounds().Play(SingleSound::Balloon);
    // Two points left plays the second look, and any other remainder the third.
    balloon.PlayAnimation(hitPoints == 2 ? kSec : kThird);
}

void HitAnimator::RepairWreck(FieldView& wreck, int hitPoints, float seconds) const {
    // The repaired wreck skips the hit sound and sparkles only after `seconds`. Before that, 3
    // points left gives stage 1 and 1 left gives stage 3.
    if (hitPoints == 0) {
        wreck.PlayAnimation(kFieldFinish);
        return SparkleAfter(view_, seconds, wreck);
    }
    view_.Sounds().Play(SingleSound::Wreck);
    ChangeTo(wreck, view_.AssetPathsFactory().GetWreckageSprite(kWreckHits - hitPoints, wreck.Model().Id()));
}

void HitAnimator::Collect(FieldView& goal) const {
    goal.PlayAnimation(kFieldFinish);
    BoardEffects::SpawnSparkles(view_, PlaceOf(goal));
}

}  // namespace Vantor
