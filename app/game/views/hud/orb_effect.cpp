/*
 * Sends an orb to the target bar for the car that was spawned last. The end of a spawn move stores
 * that car's field, and its next reported move, or `ShowEffectIfCarWasBlocked`, launches the orb.
 * Launching clears the stored field, so one car gives one orb at most. Orbs come from a pool and
 * go back after a delay or in `Dispose`.
 */
#include "app/game/views/hud/orb_effect.h"

#include "app/assets/animation_curve_service.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/prefab_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_board_view.h"
#include "app/play/contracts/i_unlock_service.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

constexpr PrefabType kOrb{.prefab = "Orb", .poolable = true};
constexpr float kFlightsUntilTrailHasFaded = 3;

}  // namespace

OrbEffect::OrbEffect(IApplicationServices& services, IGame& game, Node target, std::function<void()> onTarget)
    : services_(services), game_(game), target_(target), onTarget_(std::move(onTarget)) {
    IPlayedLevel& board = game.Controller();
    board.SpawnController().OnSpawnMoveFinished().Subscribe(lifetime_, [this](Point, FieldModel& field, const Car&) {
        if (field.HasType(FieldType::Car) || field.HasType(FieldType::Police)) lastSpawnedCar_ = &field;
    });
    // Fields are compared by address, so moves of other cars start nothing.
    board.OnFieldMoved().Subscribe(lifetime_, [this](const FieldModel& field) {
        if (&field == lastSpawnedCar_) ShowEffectFromField(field);
    });
}

void OrbEffect::ShowEffectIfCarWasBlocked() {
    const FieldModel* const car = lastSpawnedCar_;
    if (car == nullptr || car->HasType(FieldType::Police)) return;
    // A car still at its start position has not moved, so the subscription above has had nothing
    // to report for it.
    if (car->Position() == car->StartPosition().position) ShowEffectFromField(*car);
}

void OrbEffect::ShowEffectFromField(const FieldModel& field) {
    // Cleared before the checks, so a car that comes while the garage is not fully unlocked or the
    // bar is hidden gets no orb later.
    lastSpawnedCar_ = nullptr;
    if (services_.UnlockService().Garage().State() != UnlockState::Full || !target_.ActiveInHierarchy()) return;

    const Node orb = orbs_.emplace_back(services_.PrefabService().Get(kOrb));
    orb.SetPosition(Vec3(game_.View().PositionProvider().GetPosition(field.Position()), 0));
    orb.SetActive(true);

    const Rect bar = target_.WorldRect();
    // The horizontal flight alone reports the arrival; the vertical one runs beside it on its own
    // curve.
    services_.TweenService().MoveX(lifetime_, orb, bar.min.x, AnimationType::OrbFlyX).OnComplete(onTarget_);
    services_.TweenService().MoveY(lifetime_, orb, bar.Center().y, AnimationType::OrbFlyY);

    const auto putAway = [this, orb] {
        // Taken off the list first, or `Dispose` would return the same orb to the pool again.
        std::erase(orbs_, orb);
        services_.PrefabService().Return(orb);
    };
    // With a flight of 0.5 seconds, the orb goes back to the pool after 1.5 seconds.
    const float flight = services_.AnimationCurveService().GetTime(AnimationType::OrbFlyY);
    services_.Rx().Delay(lifetime_, putAway, flight * kFlightsUntilTrailHasFaded);
}

void OrbEffect::Dispose() {
    // Ending the lifetime first drops the pending returns, which would otherwise hand back orbs
    // that the loop has already returned.
    lifetime_.End();
    for (const Node orb : std::exchange(orbs_, {})) services_.PrefabService().Return(orb);
}

}  // namespace Vantor
