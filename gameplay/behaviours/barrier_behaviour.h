#pragma once

#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

class BarrierBehaviour final : public MatchBehaviour<IBarrierBehaviour> {
public:
    BarrierBehaviour(FieldList bases, BoardControllerBase& board);

    void ReactToHit(FieldModel& fieldModel) override;
    void MoveFinished() override { DetachIf(barriers_.empty()); }

private:
    void CarsMatched(const FieldList& cars) override;
    void RemoveBarrier(FieldModel& base);

    FieldList barriers_;  // the bases that are still closed
};

}  // namespace Jastrel::Gameplay
