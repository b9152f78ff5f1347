#pragma once

#include <memory>
#include <vector>

#include "gameplay/behaviours/i_behaviour.h"

// The behaviours that the fields of a level bring with them, one for each kind of field.
namespace Jastrel::Gameplay {

class FieldModel;
class IHitAction;

/// Clears the clouds next to a match, and adds one after a move that cleared none.
class ISmogBehaviour : public IBehaviour {
public:
    virtual const std::vector<FieldModel*>& Elements() const = 0;

    /// Hits the cloud with `action`, or through its own hit reaction when that is null.
    virtual void Escape(FieldModel& fieldModel, bool addScores, const std::shared_ptr<IHitAction>& action) = 0;
};

/// Takes one cone off each stack next to a match of its colour.
class IStakeBehaviour : public IBehaviour {
public:
    /// These take the whole stack and hit its field, which stays on the grid until the hit destroys it.
    virtual void Escape(FieldModel& field, bool addScores) = 0;
    virtual void Escape(FieldModel& fieldModel, const std::shared_ptr<IHitAction>& action, bool addScores) = 0;

    virtual void DecreaseStake(FieldModel& cone) = 0;
};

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

/// Keeps the covered fields, and uncovers those next to a match of the tarpaulin's colour.
class ITarpaulinBehaviour : public IBehaviour {
public:
    virtual void Remove(FieldModel& field, bool addScore) = 0;
    /// For a car that is about to go: it is neither shown nor counted.
    virtual void RemoveWithoutStatuses(FieldModel& field, bool addScore) = 0;

    /// Tarpaulins taken off since the match controller last reset the count.
    virtual int TarpaulinDestroyed() const = 0;
    virtual void SetTarpaulinDestroyed(int count) = 0;
};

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

/// The behaviours that the level's fields bring, attached as the rules are made and never detached. Each is null on a
/// level without such fields.
struct LevelBehaviours {
    ISmogBehaviour* smog = nullptr;
    IStakeBehaviour* stakes = nullptr;
    IBarrierBehaviour* barriers = nullptr;
    ITarpaulinBehaviour* tarpaulins = nullptr;
    ISleepBehaviour* sleep = nullptr;
    IPoleBehaviour* antennas = nullptr;
    IChangeablePoleBehaviour* trafficLights = nullptr;
    IMultiTileObstaclesBehaviour* obstacles = nullptr;
};

}  // namespace Jastrel::Gameplay
