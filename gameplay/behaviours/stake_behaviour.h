#pragma once

#include <memory>

#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

class IHitAction;

/// Takes one cone off each stack next to a match of its colour.
class StakeBehaviour final : public MatchBehaviour<IBehaviour> {
public:
    StakeBehaviour(FieldList stakes, BoardControllerBase& board);

    /// These take the whole stack and hit its field, which stays on the grid until the hit destroys it.
    void Escape(FieldModel& field, bool addScores);
    void Escape(FieldModel& fieldModel, const std::shared_ptr<IHitAction>& action, bool addScores);

    void DecreaseStake(FieldModel& cone);
    void MoveFinished() override { DetachIf(stakes_.empty()); }

private:
    void CarsMatched(const FieldList& cars) override;
    void RemoveCones(FieldModel& field, bool addScores);

    FieldList stakes_;
};

}  // namespace Jastrel::Gameplay
