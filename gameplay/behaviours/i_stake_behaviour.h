#pragma once

#include <memory>

#include "gameplay/behaviours/i_behaviour.h"

namespace Jastrel::Gameplay {

class FieldModel;
class IHitAction;

/// Takes one cone off each stack next to a match of its colour.
class IStakeBehaviour : public IBehaviour {
public:
    /// These take the whole stack and hit its field, which stays on the grid until the hit destroys it.
    virtual void Escape(FieldModel& field, bool addScores) = 0;
    virtual void Escape(FieldModel& fieldModel, const std::shared_ptr<IHitAction>& action, bool addScores) = 0;

    virtual void DecreaseStake(FieldModel& cone) = 0;
};

}  // namespace Jastrel::Gameplay
