#pragma once

#include <vector>

#include "gameplay/field/board_model.h"
#include "gameplay/field/field_id.h"
#include "gameplay/field/i_field_observer.h"
#include "shared/core/lifetime.h"

namespace Jastrel::Gameplay {

class GameTargets;

/// The changes of all fields and tiles of a board, for a listener that follows the whole of it. Where an event ends in
/// two values of one type, they are from and to.
class FieldEventDispatcher final : private IFieldObserver {
public:
    explicit FieldEventDispatcher(const GameTargets& targetsSetup) : targetsSetup_(targetsSetup) {}

    Event<FieldModel&, FieldId>& FieldCreated() { return fieldCreated_; }
    Event<FieldModel&>& FieldDestroyed() { return fieldDestroyed_; }
    Event<FieldModel&, Point, Point>& FieldMoved() { return fieldMoved_; }
    Event<FieldModel&, Direction, Direction>& FieldTurned() { return fieldTurned_; }
    Event<FieldModel&, CarStateTypes, int, int>& FieldStatusChanged() { return fieldStatusChanged_; }
    /// A pole was switched, or a joker or tow truck took a colour.
    Event<FieldModel&, FieldId, FieldId>& FieldTypeChanged() { return fieldTypeChanged_; }
    Event<FieldModel&, int, int>& FieldHitPointChanged() { return fieldHitPointChanged_; }
    Event<TileModel&, TileFeatureType, int, int>& TileStateChanged() { return tileStateChanged_; }

    void SubscribeTo(FieldModel& field);
    void UnsubscribeFrom(FieldModel& field) { field.SetObserver(nullptr); }
    void FireFieldCreated(FieldModel& field);
    void SubscribeToTiles(const BoardModel& model);
    /// Nothing is forwarded afterwards.
    void Destroy();

private:
    void PositionChanged(FieldModel& field, Point source, Point destination) override;
    void DirectionChanged(FieldModel& field, Direction source, Direction destination) override;
    void StatusShowed(FieldModel& field, CarStateTypes state) override;
    void StatusUpdated(FieldModel& field, CarStateTypes state, int from, int to) override;
    void StatusRemoved(FieldModel& field, CarStateTypes state) override;
    void ColorChanged(FieldModel& field, FieldColor from, FieldColor to) override;
    void HitPointsChanged(FieldModel& field, int from, int to) override;
    void PoleChanged(FieldModel& field, int from, int to) override;
    void Destroyed(FieldModel& field) override;
    void TargetChanged(TileModel& tile, int targetId, int from, int to);

    const GameTargets& targetsSetup_;
    FieldList observed_;
    Event<FieldModel&, FieldId> fieldCreated_;
    Event<FieldModel&> fieldDestroyed_;
    Event<FieldModel&, Point, Point> fieldMoved_;
    Event<FieldModel&, Direction, Direction> fieldTurned_;
    Event<FieldModel&, CarStateTypes, int, int> fieldStatusChanged_;
    Event<FieldModel&, FieldId, FieldId> fieldTypeChanged_;
    Event<FieldModel&, int, int> fieldHitPointChanged_;
    Event<TileModel&, TileFeatureType, int, int> tileStateChanged_;
    Lifetime tileSubscriptions_;
};

}  // namespace Jastrel::Gameplay
