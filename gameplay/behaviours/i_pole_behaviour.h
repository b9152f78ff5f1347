#pragma once

#include "gameplay/behaviours/i_behaviour.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// Switches off the antennas next to a match, and removes them all once none is on.
class IPoleBehaviour : public IBehaviour {
public:
    /// Does what a match beside it would. The antenna must be on.
    virtual void Escape(FieldModel& potentialTarget) = 0;
};

/// Toggles the traffic lights next to a match, and removes them all once every one is on.
class IChangeablePoleBehaviour : public IBehaviour {
public:
    /// Does what a match beside it would.
    virtual void Escape(FieldModel& potentialTarget) = 0;
};

}  // namespace Jastrel::Gameplay
