/*
 * Decides how a field reacts to a hit, and how long that hit is shown and waited for.
 * CreateHitReaction pairs a reaction class, which holds the rules, with an animator: a HitTimer
 * that shows the hit and waits, or an empty one. Hits dealt by road rollers take another path:
 * CreateRollerStrategy hands the strategy a HitActionFactory, whose Crush actions show the crush,
 * wait, and then settle score, removal and callback in Finish.
 */
#include "gameplay/setup/timed/hits.h"

#include "gameplay/behaviours/hit_reactions.h"
#include "gameplay/field/field_creator_utils.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/movers/roller_move_strategy.h"
#include "gameplay/setup/durations.h"

namespace Jastrel::Gameplay {
namespace {

// The last hit matters only for wrecks and balloons: a balloon with 2 hit points left takes
// kGoalObjectHit, and with 0 left kBalloonRelease. Battery cars, bins and tires have no case of
// their own and take the default.
float HitDuration(HitKind kind, bool isLastHit) {
    switch (kind) {
        case HitKind::Car: return Durations::kCarHit;
        case HitKind::Cone: return Durations::kConeHit;
        case HitKind::Smog: return Durations::kSmogHit;
        case HitKind::Barrier: return Durations::kBarrierOpening;
        case HitKind::Antenna:
        case HitKind::TrafficLight: return Durations::kPoleHit;
        case HitKind::Silo:
        case HitKind::Fountain: return Durations::kObstacleHit;
        case HitKind::Wreck: return isLastHit ? Durations::kWreckRepair : Durations::kGoalObjectHit;
        case HitKind::Balloon: return isLastHit ? Durations::kBalloonRelease : Durations::kGoalObjectHit;
        default: return Durations::kGoalObjectHit;
    }
}

class HitTimer final : public IHitAnimator {
public:
    HitTimer(Stage stage, FieldModel& field, HitKind kind) : stage_(stage), field_(field), kind_(kind) {}

    Task<> AnimateAsync(int remainingHitPoints, HitType hitType) override {
        // The braces build a HitContext, whose order is the reverse of this method's parameters:
        // type first, then remaining hit points.
        return AnimateAsync({hitType, remainingHitPoints});
    }

    Task<> AnimateAsync(HitContext hit) override {
        // Hit points are those left after this hit, so 0 marks the last one. The same seconds go
        // to the presentation and to the wait, which keeps the picture and the rules in step.
        const float seconds = HitDuration(kind_, hit.hitPoints == 0);
        stage_.presentation.ShowHit(field_, kind_, hit, seconds);
        return stage_.Wait(seconds);
    }

    // A hit runs its course even if another has destroyed the field, since its end is what lowers the lock.
    void Destroy() override {}

private:
    Stage stage_;
    FieldModel& field_;
    HitKind kind_;
};

// The rollers keep their actions until the game ends. They take a crushed car away themselves.
class Crush final : public HitAction {
public:
    Crush(Stage stage, HitKind kind, float seconds, IHitActionFactory::Callback onComplete)
        : HitAction(std::move(onComplete)), stage_(stage), kind_(kind), seconds_(seconds) {}

    void Execute(FieldModel& model) override {
        stage_.presentation.ShowCrush(model, kind_, seconds_);
        stage_.After(seconds_, [this, &model] { Finish(model); });
    }

private:
    // Runs when the crush has been shown in full. The order matters: the points need the field's
    // position, so they come before the removal, and Complete comes last, so its callback finds
    // smog and cones already taken off the board. Complete still receives the field, so the model
    // has to outlive DestroyField.
    void Finish(FieldModel& field) {
        if (kind_ == HitKind::Smog) {
            stage_.ShowPoints(ScoreType::SMOG, GamePlayCarColorTypes::SMOG, field.Position());
            stage_.board.ScoreController().Add(ScoreType::SMOG);
        }
        if (kind_ != HitKind::Car) stage_.board.DestroyField(field);
        Complete(field);
    }

    Stage stage_;
    HitKind kind_;
    float seconds_;
};

// Sets the crush times itself instead of asking HitDuration: a car or cone under a roller takes
// kCarCrush or kConeCrush, not kCarHit or kConeHit. Smog takes kSmogHit either way.
class HitActionFactory final : public IHitActionFactory {
public:
    explicit HitActionFactory(Stage stage) : stage_(stage) {}

    std::shared_ptr<IHitAction> CreateRoller(Callback callback) override {
        return std::make_shared<Crush>(stage_, HitKind::Car, Durations::kCarCrush, std::move(callback));
    }
    std::shared_ptr<IHitAction> CreateSmog(Callback completeAction) override {
        return std::make_shared<Crush>(stage_, HitKind::Smog, Durations::kSmogHit, std::move(completeAction));
    }
    std::shared_ptr<IHitAction> CreateStake(Callback completeAction) override {
        return std::make_shared<Crush>(stage_, HitKind::Cone, Durations::kConeCrush, std::move(completeAction));
    }

private:
    Stage stage_;
};

class RollerMoveStrategyAnimator final : public IRollerMoveStrategyAnimator {
public:
    explicit RollerMoveStrategyAnimator(Stage stage) : stage_(stage) {}

    void ShowScoreFX(FieldModel& field) override {
        // This reads the last score recorded and adds nothing, so the car has to be scored before
        // the effect is shown.
        const int points = stage_.board.ScoreController().RunCar().GetLast();
        stage_.presentation.ShowPoints(points, field.ColorAsText(), field.Position(), 0);
    }
    float GetRollerAnimationDuration() const override { return Durations::kRollerStep; }

private:
    Stage stage_;
};

// The reaction owns its timer. Reaction picks the rules and kind picks the duration and the
// picture, so one class can serve several kinds, as FlyToScoreOnZeroHitPoints does for bins,
// tires, balloons and wrecks.
template <class Reaction>
std::unique_ptr<IHitBase> Timed(Stage stage, FieldModel& field, HitKind kind) {
    return std::make_unique<Reaction>(stage.board, field, std::make_unique<HitTimer>(stage, field, kind));
}

template <class Reaction>
std::unique_ptr<IHitBase> Instant(Stage stage, FieldModel& field) {
    return std::make_unique<Reaction>(stage.board, field, std::make_unique<EmptyHitAnimation>());
}

}  // namespace

// The first match wins, so the order is part of the rules: a field that also counts as a colour
// target gets FlyToScore only if no earlier test claims it. Tests that take the goals depend on
// the level's settings, so the same field may react differently in another level.
std::unique_ptr<IHitBase> CreateHitReaction(Stage stage, FieldModel& field) {
    using namespace FieldCreatorUtils;
    const GameTargets& goals = stage.board.Settings().targets;
    if (field.HasType(FieldType::Car)) return Timed<DestroyOnHit>(stage, field, HitKind::Car);
    if (IsRoadCone(field)) return Timed<DestroyConeOnZeroHitPoints>(stage, field, HitKind::Cone);
    if (IsBatteryCar(field, goals)) return Timed<DoNothingOnHit>(stage, field, HitKind::BatteryCar);
    if (IsBin(field, goals)) return Timed<FlyToScoreOnZeroHitPoints>(stage, field, HitKind::Bin);
    if (IsTire(field, goals)) return Timed<FlyToScoreOnZeroHitPoints>(stage, field, HitKind::Tire);
    if (IsBalloon(field, goals)) return Timed<FlyToScoreOnZeroHitPoints>(stage, field, HitKind::Balloon);
    if (IsWreck(field, goals)) return Timed<FlyToScoreOnZeroHitPoints>(stage, field, HitKind::Wreck);
    if (IsAntenna(field)) return Timed<DestroyOnHit>(stage, field, HitKind::Antenna);
    if (IsTrafficLight(field)) return Timed<DestroyOnHit>(stage, field, HitKind::TrafficLight);
    if (IsBarrier(field)) return Timed<DoNothingOnHit>(stage, field, HitKind::Barrier);
    if (IsSilo(field)) return Timed<DoNothingOnHit>(stage, field, HitKind::Silo);
    if (IsFountain(field)) return Timed<DoNothingOnHit>(stage, field, HitKind::Fountain);
    if (IsSmog(field)) return Timed<AddScoreAndDestroy>(stage, field, HitKind::Smog);
    // DoNothingOnHit comes with a timer for battery cars, barriers, silos and fountains, but with
    // an empty animation here.
    if (IsCollectable(field)) return Instant<DoNothingOnHit>(stage, field);
    if (IsColorTarget(field, goals)) return Instant<FlyToScore>(stage, field);
    return nullptr;
}

std::unique_ptr<IMovableStrategy> CreateRollerStrategy(Stage stage) {
    return std::make_unique<RollerMoveStrategy>(stage.board, std::make_unique<HitActionFactory>(stage),
                                                std::make_unique<RollerMoveStrategyAnimator>(stage));
}

}  // namespace Jastrel::Gameplay
