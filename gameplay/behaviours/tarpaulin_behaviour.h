#pragma once

#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

/// Keeps the covered fields, and uncovers those next to a match of the tarpaulin's colour.
class TarpaulinBehaviour final : public MatchBehaviour<IBehaviour> {
public:
    TarpaulinBehaviour(FieldList tarpaulins, BoardControllerBase& board);

    void Remove(FieldModel& field, bool addScore);
    /// For a car that is about to go: it is neither shown nor counted.
    void RemoveWithoutStatuses(FieldModel& field, bool addScore);

    /// Tarpaulins taken off since the match controller last reset the count.
    int TarpaulinDestroyed() const { return tarpaulinDestroyed_; }
    void SetTarpaulinDestroyed(int count) { tarpaulinDestroyed_ = count; }

    void MoveFinished() override { DetachIf(tarpaulins_.empty()); }

private:
    void CarsMatched(const FieldList& cars) override;

    FieldList tarpaulins_;
    int tarpaulinDestroyed_ = 0;
};

}  // namespace Jastrel::Gameplay
