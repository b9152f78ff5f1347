#pragma once

#include "gameplay/behaviours/i_behaviour.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// Wears down the fountains and silos next to a match.
class IMultiTileObstaclesBehaviour : public IBehaviour {
public:
    /// A booster has hit an obstacle's core, which costs it two points.
    virtual void ReactToHit(FieldModel& fieldModel) = 0;
};

/// Opens the barriers whose base is next to a match.
class IBarrierBehaviour : public IBehaviour {
public:
    /// A booster has hit the field. Only a hit on the base opens a barrier.
    virtual void ReactToHit(FieldModel& fieldModel) = 0;
};

}  // namespace Jastrel::Gameplay
