/*
 * Turns what the rules report into pictures and sounds on the board. A call that names a field
 * first looks its view up with `FindField`, and a field without a live view shows nothing, though
 * its sound or score may still follow. Hits, boosters and goals go on to their animators, while
 * sounds, the score text and the trail from the ribbon panel go through what the board view
 * shares. The calls read the game through the view, so they need a board that has been attached,
 * and sending a car needs the HUD as well.
 */
#include "app/game/board/board_presentation.h"

#include "app/assets/audio_service.h"
#include "app/common/model/animation_hashes.h"
#include "app/game/board/board_view.h"
#include "app/game/board/gameplay_sound_events.h"
#include "app/game/board/trail_animator.h"
#include "app/game/contracts/i_game_hud.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/score/score_buffers.h"

namespace Vantor {

// Needs an attached game, as `Controller()` throws without one. The subscription ends with the
// view's life, so the captured `this` is not called after the board is destroyed.
void BoardPresentation::Init() {
    view_.Controller().MoveController().OnMoveFinished().Subscribe(view_.Life(), [this] { view_.Sounds().Refresh(); });
}

std::unique_ptr<IGameplaySoundEvents> BoardPresentation::CreateSoundEvents() {
    return std::make_unique<GameplaySoundEvents>(view_);
}

// Asking again for the same field makes no second view, as `CreateField` returns the one that it
// already holds.
void BoardPresentation::ShowField(FieldModel& field) {
    view_.CreateField(field);
}

// The sound depends on the model and the kind of move alone, so it plays even where no view is
// there to move.
void BoardPresentation::ShowMove(FieldModel& field, const FieldMove& move) {
    if (FieldView* shown = view_.FindField(field)) shown->Move(move);
    PlayMoveSound(field, move.kind);
}

// Driving in and escaping have sounds, and other kinds are silent here. A field that escapes just
// after it was spawned makes no sound of leaving.
void BoardPresentation::PlayMoveSound(const FieldModel& field, MoveKind kind) const {
    if (kind == MoveKind::Drive) view_.Sounds().CarIn();
    if (kind == MoveKind::Escape && !view_.Controller().SpawnController().CheckIfFieldWasJustSpawned(field)) {
        view_.Sounds().CarOut();
    }
}

// The score starts from where the node is at this moment, which during a drive is not the centre
// of a cell; without a view the centre of the model's cell stands in. A target earns the
// ambulance's points, and any other field the last amount of the car run.
void BoardPresentation::ShowOutlineCrossed(FieldModel& field) {
    const IScoreController& score = view_.Controller().ScoreController();
    const bool isGoal = field.HasType(FieldType::Target);
    const FieldView* shown = view_.FindField(field);
    view_.TextController().DelayScore(
        shown ? Vec2(shown->Go().Position()) : view_.PositionOf(field.Position()), field.Position(),
        isGoal ? score.GetPoints(ScoreType::AMBULANCE) : score.RunCar().GetLast(),
        isGoal ? GamePlayCarColorTypes::kTarget : GamePlayCarColorTypes::AsText(field.Color()));
}

void BoardPresentation::ShowHit(FieldModel& field, HitKind kind, HitContext hit, float seconds) {
    if (FieldView* shown = view_.FindField(field)) hits_.ShowHit(*shown, kind, hit, seconds);
}

void BoardPresentation::ShowCrush(FieldModel& field, HitKind kind, float /*seconds*/) {
    if (FieldView* shown = view_.FindField(field)) hits_.ShowCrush(*shown, kind);
}

void BoardPresentation::ShowColorChange(FieldModel& field, float seconds) {
    if (FieldView* shown = view_.FindField(field)) boosters_.ShowColorChange(*shown, seconds);
}

void BoardPresentation::ShowCarSent(const Car& car, Point arrow, float /*seconds*/) {
    view_.Peers().audio->Play("car_click");
    TrailAnimator::Animate(view_, car.asset, Vec2(view_.PositionProvider().GetTileScale()),
                           Vec2(view_.Hud().RibbonPanel().CarPosition()), view_.PositionOf(arrow));
}

// A car that drives to another cell of the board has had its sound from that move.
void BoardPresentation::ShowCarEntered(FieldModel& field, Point arrow) {
    // With the arrow at (0, 3), a field at (0, 3) sounds here, and so does one beyond the bounds.
    // A field at (2, 3) inside them fails both tests and stays silent, since `PlayMoveSound` has
    // dealt with its drive.
    if (field.Position() == arrow || view_.Controller().BoundsModule().IsOutOfBounds(field.Position())) {
        view_.Sounds().CarIn();
    }
}

void BoardPresentation::ShowLanding(TargetType aircraft, Point cell, float seconds) {
    goals_.ShowLanding(aircraft, cell, seconds);
}

// The locomotive joins its children in a local list, so one loop makes the whole train jump. The
// sound stands outside the loop and plays once, however many parts there are.
void BoardPresentation::ShowRailExit(FieldModel& locomotive, float /*seconds*/) {
    FieldList train = locomotive.Children();
    train.push_back(&locomotive);
    for (const FieldModel* part : train) {
        if (FieldView* shown = view_.FindField(*part)) shown->PlayAnimation(AnimationHashes::kJump);
    }
    view_.Peers().audio->Play("train_out");
}

void BoardPresentation::ShowNextCar(const Car& car) {
    view_.ShowCarInRibbonPanel(car);
}

void BoardPresentation::ShowPoints(int points, std::string_view color, Point cell, float delay) {
    view_.ShowScoreFx({points, std::string(color), view_.PositionOf(cell), delay});
}

}  // namespace Vantor
