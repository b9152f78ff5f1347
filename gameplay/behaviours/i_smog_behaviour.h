#pragma once

#include <memory>
#include <vector>

#include "gameplay/behaviours/i_behaviour.h"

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

}  // namespace Jastrel::Gameplay
