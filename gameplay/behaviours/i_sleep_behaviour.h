#pragma once

#include "gameplay/behaviours/i_behaviour.h"

namespace Jastrel::Gameplay {

class FieldModel;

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

}  // namespace Jastrel::Gameplay
