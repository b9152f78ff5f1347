#pragma once

#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// Follows every field of a board. One pointer per field stands in for nine subscriptions, which keeps making a
/// field cheap.
class IFieldObserver {
public:
    virtual ~IFieldObserver() = default;

    virtual void PositionChanged(FieldModel& field, Point source, Point destination) = 0;
    virtual void DirectionChanged(FieldModel& field, Direction source, Direction destination) = 0;
    virtual void StatusShowed(FieldModel& field, CarStateTypes state) = 0;
    virtual void StatusUpdated(FieldModel& field, CarStateTypes state, int from, int to) = 0;
    virtual void StatusRemoved(FieldModel& field, CarStateTypes state) = 0;
    virtual void ColorChanged(FieldModel& field, FieldColor from, FieldColor to) = 0;
    virtual void HitPointsChanged(FieldModel& field, int from, int to) = 0;
    virtual void PoleChanged(FieldModel& field, int from, int to) = 0;
    virtual void Destroyed(FieldModel& field) = 0;
};

}  // namespace Jastrel::Gameplay
