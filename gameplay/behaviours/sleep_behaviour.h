/*
 * Tracks which fields are asleep: others may add or wake them directly, a match wakes those beside
 * it, and an empty list lets the behaviour detach if the level allows.
 */
#pragma once

#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

class SleepBehaviour final : public MatchBehaviour<ISleepBehaviour> {
public:
    /// `shouldDetach` is for a level on which nothing can fall asleep later.
    SleepBehaviour(FieldList sleepers, bool shouldDetach, BoardControllerBase& board);

    void RemoveWithAnim(FieldModel& field, bool addScores) override;
    void RemoveWithoutAnim(FieldModel& field, bool addScores) override;
    // Just lists the field. StopSleepBehaviour sets the SLEEP state itself before it calls this.
    void Add(FieldModel& field) override { sleepers_.push_back(&field); }
    int SleepRemovedCount() const override { return sleepRemovedCount_; }
    void SetSleepRemovedCount(int count) override { sleepRemovedCount_ = count; }
    void MoveFinished() override { DetachIf(shouldDetach_ && sleepers_.empty()); }

private:
    void CarsMatched(const FieldList& cars) override;

    FieldList sleepers_;
    bool shouldDetach_;
    // Counts wakes by matches; direct removals leave it unchanged.
    int sleepRemovedCount_ = 0;
};

}  // namespace Jastrel::Gameplay
