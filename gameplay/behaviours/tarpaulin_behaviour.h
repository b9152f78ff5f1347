#pragma once

#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

class TarpaulinBehaviour final : public MatchBehaviour<ITarpaulinBehaviour> {
public:
    TarpaulinBehaviour(FieldList tarpaulins, BoardControllerBase& board);

    void Remove(FieldModel& field, bool addScore) override;
    void RemoveWithoutStatuses(FieldModel& field, bool addScore) override;
    int TarpaulinDestroyed() const override { return tarpaulinDestroyed_; }
    void SetTarpaulinDestroyed(int count) override { tarpaulinDestroyed_ = count; }
    void MoveFinished() override { DetachIf(tarpaulins_.empty()); }

private:
    void CarsMatched(const FieldList& cars) override;

    FieldList tarpaulins_;
    int tarpaulinDestroyed_ = 0;
};

}  // namespace Jastrel::Gameplay
