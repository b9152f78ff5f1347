/*
 * Turns a press and release on one open arrow into a spawned car. The press is remembered, the
 * release takes the next car from the supply, and a guarded continuation puts it on the board,
 * charges the move and sets it going. Point and car wait in members between those two halves.
 */
#include "gameplay/phases/spawn_controller_base.h"

#include "gameplay/board/board_controller_base.h"
#include "gameplay/boosters/i_bonus_car_controller.h"
#include "gameplay/boosters/i_color_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/level/field_data.h"
#include "gameplay/phases/i_move_controller.h"

namespace Jastrel::Gameplay {

SpawnControllerBase::SpawnControllerBase(BoardControllerBase& controller)
    : controller_(controller), lifetime_(controller.Life()) {}

void SpawnControllerBase::OnInput(InputState state, Point point, PlayerInputType type) {
    if (!lifetime_.Alive()) {
        return;
    }
    if (state == InputState::Hit) {
        OnTilePressed(point);
    } else if (lastHitPoint_ != point) {
        // An empty memory differs from every point, so a release without a press ends here too.
        ForgetTile();
    } else if (state == InputState::Release) {
        OnTileReleased(point, type);
    }
}

bool SpawnControllerBase::CheckIfFieldWasJustSpawned(const FieldModel& fieldModel) const {
    // Compares addresses, so only the latest spawn matches, and nothing does before the first.
    return &fieldModel == spawnedField_;
}

void SpawnControllerBase::Destroy() {
    lifetime_.End();
    onSpawn_.Clear();
}

bool SpawnControllerBase::CanSpawnAt(Point point) const {
    return IsOpenArrow(point) && controller_.IsTileEmpty(point);
}

bool SpawnControllerBase::IsOpenArrow(Point point) const {
    return controller_.ArrowModule().IsArrow(point) && !controller_.BlockedModule().IsBlocked(point);
}

void SpawnControllerBase::OnTilePressed(Point point) {
    if (!IsOpenArrow(point)) {
        ForgetTile();
        return;
    }
    lastHitPoint_ = point;
    OnTileRemembered(point);
}

void SpawnControllerBase::OnTileReleased(Point point, PlayerInputType type) {
    ForgetTile();
    // Emptiness is tested on release only: an occupied arrow can be pressed, and spawns if it has
    // emptied by then.
    if (CanSpawnAt(point)) {
        StartSpawnWorkflow(point, type);
    }
}

void SpawnControllerBase::ForgetTile() {
    lastHitPoint_.reset();
    OnTileForgotten();
}

void SpawnControllerBase::StartSpawnWorkflow(Point point, PlayerInputType type) {
    pointToSpawn_ = point;
    // Listeners run before GetCar, which may draw from the board's random source; swapping the two
    // could change which car comes.
    onBeforeSpawn_.Invoke(type, point);
    carToSpawn_ = controller_.ColorController().GetCar();
    controller_.ColorController().DequeueCar();
    BeforeCreateField(lifetime_.Guard([this] { ContinueSpawnWorkflow(); }));
}

Task<> SpawnControllerBase::ContinueSpawnWorkflow() {
    // Copied because another tap may overwrite the members while the booster is awaited.
    const Point point = pointToSpawn_;
    const Car car = carToSpawn_;
    FieldModel& field = CreateCarField();
    // Set before the event, so that its listeners already see this field as just spawned.
    spawnedField_ = &field;
    onSpawn_.Invoke(point, field, car);

    const bool isFree = car.source == BoostSource::Inventory && controller_.Settings().newBoostBehaviour;
    if (!isFree) {
        controller_.MovesLeftController().Decrease();
    }

    const IBonusCarController* booster = co_await controller_.BonusCarController().ActivateAsBoosterAsync(field);
    // Null means an ordinary car, which moves along its arrow; a booster does so only if it asks.
    if (!booster || booster->NeedsRegularMoveProcessing()) {
        controller_.MoveController().Spawn(field.Direction());
        AfterCarMoveQueued();
    }
    onSpawnMoveFinished_.Invoke(point, field, car);
}

FieldModel& SpawnControllerBase::CreateCarField() {
    FieldData data;
    data.asset = carToSpawn_.asset;
    data.objectData.color = carToSpawn_.color;
    data.SetPosition(pointToSpawn_);
    data.objectData.objectId = carToSpawn_.id;
    data.objectData.direction = controller_.ArrowModule().GetDirection(pointToSpawn_);
    data.type = carToSpawn_.type == BoostType::POLICE ? FieldType::Police : FieldType::Car;
    return controller_.AddFieldAndView(data);
}

}  // namespace Jastrel::Gameplay
