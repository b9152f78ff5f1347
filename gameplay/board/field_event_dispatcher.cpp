/*
 * Turns what single fields and tiles report into events for the whole board. Fields report through
 * the one observer set on them, tiles through subscriptions held by a shared lifetime. Moves,
 * turns, status updates and colour changes that change nothing are dropped, while hit points and
 * pole changes pass unfiltered.
 */
#include "gameplay/board/field_event_dispatcher.h"

#include "gameplay/field/field_memento.h"
#include "gameplay/level/game_settings.h"

namespace Jastrel::Gameplay {

void FieldEventDispatcher::SubscribeTo(FieldModel& field) {
    field.SetObserver(this);
    // `UnsubscribeFrom` does not take the field out of this list, so `Destroy` visits fields that
    // have already left play too. They must therefore stay in memory until then.
    observed_.push_back(&field);
}

void FieldEventDispatcher::FireFieldCreated(FieldModel& field) {
    fieldCreated_.Invoke(field, FieldMemento::ChooseFieldId(field, targetsSetup_));
}

void FieldEventDispatcher::SubscribeToTiles(const BoardModel& model) {
    tileSubscriptions_.Renew();
    for (const auto& owned : model.GameTiles()) {
        // Captures the tile itself, not the loop's handle to it, so the tile must stay in place as
        // long as the subscription.
        owned->TargetChanged().Subscribe(tileSubscriptions_, [this, &tile = *owned](int targetId, int from, int to) {
            TargetChanged(tile, targetId, from, to);
        });
    }
}

void FieldEventDispatcher::Destroy() {
    for (FieldModel* field : observed_) {
        UnsubscribeFrom(*field);
    }
    observed_.clear();
    tileSubscriptions_.End();
}

void FieldEventDispatcher::PositionChanged(FieldModel& field, Point source, Point destination) {
    if (source != destination) {
        fieldMoved_.Invoke(field, source, destination);
    }
}

void FieldEventDispatcher::DirectionChanged(FieldModel& field, Direction source, Direction destination) {
    if (source != destination) {
        fieldTurned_.Invoke(field, source, destination);
    }
}

void FieldEventDispatcher::StatusShowed(FieldModel& field, CarStateTypes state) {
    fieldStatusChanged_.Invoke(field, state, 0, 1);
}

void FieldEventDispatcher::StatusUpdated(FieldModel& field, CarStateTypes state, int from, int to) {
    if (from != to) {
        fieldStatusChanged_.Invoke(field, state, from, to);
    }
}

void FieldEventDispatcher::StatusRemoved(FieldModel& field, CarStateTypes state) {
    // BLOCKED is the one state here with a count: a field with block 3 reports 3 to 0, other
    // states report 1 to 0. The field must therefore report the removal before it clears its
    // block.
    fieldStatusChanged_.Invoke(field, state, state == CarStateTypes::BLOCKED ? field.Block() : 1, 0);
}

void FieldEventDispatcher::ColorChanged(FieldModel& field, FieldColor from, FieldColor to) {
    if (from == to) {
        return;
    }
    // Colour is part of the field id only for these two kinds here, so for other fields a new
    // colour raises no event.
    if (field.IsJoker()) {
        fieldTypeChanged_.Invoke(field, FieldIdUtils::AsJoker(from), FieldIdUtils::AsJoker(to));
    } else if (field.IsTowTruck()) {
        fieldTypeChanged_.Invoke(field, FieldIdUtils::AsTowTruck(from), FieldIdUtils::AsTowTruck(to));
    }
}

void FieldEventDispatcher::HitPointsChanged(FieldModel& field, int from, int to) {
    fieldHitPointChanged_.Invoke(field, from, to);
}

void FieldEventDispatcher::PoleChanged(FieldModel& field, int from, int to) {
    // A pole value without an id of its own falls back to the id of the field as it is now, even
    // when `from` is being translated.
    const auto kindOf = [&](int pole) {
        const auto kind = FieldMemento::PoleValueToFieldId(pole);
        return kind ? *kind : FieldMemento::ChooseFieldId(field, targetsSetup_);
    };
    fieldTypeChanged_.Invoke(field, kindOf(from), kindOf(to));
}

void FieldEventDispatcher::Destroyed(FieldModel& field) {
    fieldDestroyed_.Invoke(field);
}

void FieldEventDispatcher::TargetChanged(TileModel& tile, int targetId, int from, int to) {
    // Target ids are resolved through the level's targets. A change to a target that is neither
    // grass nor snow is not forwarded.
    if (targetsSetup_.IsIdOfType(targetId, TargetType::Grass)) {
        tileStateChanged_.Invoke(tile, TileFeatureType::Grass, from, to);
    } else if (targetsSetup_.IsIdOfType(targetId, TargetType::Snow)) {
        tileStateChanged_.Invoke(tile, TileFeatureType::Snow, from, to);
    }
}

}  // namespace Jastrel::Gameplay
