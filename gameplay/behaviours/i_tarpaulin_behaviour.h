#pragma once

#include "gameplay/behaviours/i_behaviour.h"

namespace Jastrel::Gameplay {

class FieldModel;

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

}  // namespace Jastrel::Gameplay
