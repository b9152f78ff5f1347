#pragma once

#include "gameplay/behaviours/i_behaviour.h"

// The behaviours that the fields of a level bring with them, one for each kind of field.
namespace Jastrel::Gameplay {

class BarrierBehaviour;
class ChangeablePoleBehaviour;
class FieldModel;
class MultiTileObstaclesBehaviour;
class PoleBehaviour;
class SmogBehaviour;
class StakeBehaviour;
class TarpaulinBehaviour;

/// Keeps the sleeping fields, and wakes those next to a match.
class ISleepBehaviour : public IBehaviour {
public:
    virtual void RemoveWithAnim(FieldModel& field, bool addScores) = 0;
    /// Forgets the sleeper but leaves the SLEEP state on it.
    virtual void RemoveWithoutAnim(FieldModel& field, bool addScores) = 0;
    virtual void Add(FieldModel& field) = 0;

    /// Sleepers woken by a match since the match controller last reset the count.
    virtual int SleepRemovedCount() const = 0;
    virtual void SetSleepRemovedCount(int count) = 0;
};

/// The behaviours that the level's fields bring, attached as the rules are made and never detached. Each is null on a
/// level without such fields.
struct LevelBehaviours {
    SmogBehaviour* smog = nullptr;
    StakeBehaviour* stakes = nullptr;
    BarrierBehaviour* barriers = nullptr;
    TarpaulinBehaviour* tarpaulins = nullptr;
    ISleepBehaviour* sleep = nullptr;
    PoleBehaviour* antennas = nullptr;
    ChangeablePoleBehaviour* trafficLights = nullptr;
    MultiTileObstaclesBehaviour* obstacles = nullptr;
};

}  // namespace Jastrel::Gameplay
