/*
 * Ties one field's model to the timed play of its moves, hits and colour changes. The constructor
 * builds a mover and a hit reaction, either of which may be null, and registers handlers that are
 * all bound to listening_. Move, Hit and HitObstacle are coroutines that keep a lock hold in their
 * frame until the awaited work is done, while ChangeColor takes no hold of its own.
 */
#include "gameplay/setup/timed/field_presenter.h"

#include "gameplay/field/field_creator_utils.h"
#include "gameplay/phases/locker.h"
#include "gameplay/setup/durations.h"
#include "gameplay/setup/timed/hits.h"
#include "gameplay/setup/timed/movers.h"

namespace Jastrel::Gameplay {

FieldPresenter::FieldPresenter(Stage stage, FieldModel& field)
    : stage_(stage),
      field_(field),
      mover_(CreateMover(stage, field)),
      reaction_(CreateHitReaction(stage, field)),
      listening_(stage.board.Life()) {
    field.OnDestroy().Subscribe(listening_, [this](FieldModel&) { listening_.End(); });
    field.PositionChanged().Subscribe(listening_, [this](Point from, Point to) { Move(from, to); });
    // The event listener above drops the task, while this handler returns it, so that a caller on
    // this path can await the move.
    field.SetPositionChangedAsync(listening_, [this](Point from, Point to) { return Move(from, to); });
    if (reaction_) {
        field.OnHit().Subscribe(listening_, [this](int count, HitType type) { Hit(count, type); });
        field.OnHitAction().Subscribe(listening_, [this](const auto& action) { action->Execute(field_); });
    }
    // No check of reaction_ is needed here: CreateHitReaction returns null only after its silo and
    // fountain tests have failed.
    if (FieldCreatorUtils::IsSilo(field) || FieldCreatorUtils::IsFountain(field)) {
        field.SetHitReactionHandler(listening_, [this](HitContext hit) { return HitObstacle(hit.hitType); });
    }
    if (field.BoostType() == BoostType::JOKER || field.BoostType() == BoostType::TOWTRUCK) {
        field.SetColorChangeHandlerAsync(listening_, [this](FieldColor, FieldColor) { return ChangeColor(); });
    }
}

Task<> FieldPresenter::Move(Point source, Point destination) {
    // The hold covers OnFieldMoved too, so the lock is still held when that event fires. Without a
    // mover the event fires at once.
    const auto hold = stage_.board.Locker().Hold("FieldView:PositionChange", "FieldView:OnPositionTweenFinished");
    if (mover_) co_await mover_->Move(source, destination, nullptr);
    stage_.board.OnFieldMoved().Invoke(field_);
}

Task<> FieldPresenter::Hit(int participantsCount, HitType type) {
    const auto hold = stage_.board.Locker().Hold("FieldView:OnHit", "FieldView:OnHitFinished");
    co_await reaction_->ExecuteAsync(participantsCount, type);
}

Task<> FieldPresenter::HitObstacle(HitType type) {
    Locker& locker = stage_.board.Locker();
    const auto hold = field_.IsSilo()
                          ? locker.Hold("FieldView:OnHitAsync-silo", "FieldView:OnHitAsyncFinished-silo")
                          : locker.Hold("FieldView:OnHitAsync-fountain", "FieldView:OnHitAsyncFinished-fountain");
    co_await reaction_->ExecuteAsync(0, type);
}

// The booster's phase holds the lock meanwhile.
Task<> FieldPresenter::ChangeColor() {
    // The handler is set for jokers and tow trucks alone, so two durations are enough.
    const float seconds = field_.IsJoker() ? Durations::kJokerSplash : Durations::kTowTruckCall;
    stage_.presentation.ShowColorChange(field_, seconds);
    return stage_.Wait(seconds);
}

}  // namespace Jastrel::Gameplay
