#pragma once

#include <memory>

#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

class StakeBehaviour final : public MatchBehaviour<IStakeBehaviour> {
public:
    StakeBehaviour(FieldList stakes, BoardControllerBase& board);

    void Escape(FieldModel& field, bool addScores) override;
    void Escape(FieldModel& fieldModel, const std::shared_ptr<IHitAction>& action, bool addScores) override;
    void DecreaseStake(FieldModel& cone) override;
    void MoveFinished() override { DetachIf(stakes_.empty()); }

private:
    void CarsMatched(const FieldList& cars) override;
    void RemoveCones(FieldModel& field, bool addScores);

    FieldList stakes_;
};

}  // namespace Jastrel::Gameplay
