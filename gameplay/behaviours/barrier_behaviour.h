#pragma once

#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

/// Opens the barriers whose base is next to a match.
class BarrierBehaviour final : public MatchBehaviour<IBehaviour> {
public:
    BarrierBehaviour(FieldList bases, BoardControllerBase& board);

    /// A booster has hit the field. Only a hit on the base opens a barrier.
    void ReactToHit(FieldModel& fieldModel);
    void MoveFinished() override { DetachIf(barriers_.empty()); }

private:
    void CarsMatched(const FieldList& cars) override;
    void RemoveBarrier(FieldModel& base);

    FieldList barriers_;  // the bases that are still closed
};

}  // namespace Jastrel::Gameplay
