#pragma once

#include <memory>

#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

class SmogBehaviour final : public MatchBehaviour<ISmogBehaviour> {
public:
    SmogBehaviour(FieldList elements, BoardControllerBase& board);

    const FieldList& Elements() const override { return behaviourElements_; }
    void Escape(FieldModel& fieldModel, bool addScores, const std::shared_ptr<IHitAction>& action) override;
    void MoveFinished() override;
    void Init() override;

private:
    void CarsMatched(const FieldList& cars) override;
    void Spread();

    FieldList behaviourElements_;
    int smogEscapedThisMoveCount_ = 0;
    bool carSpawned_ = false;  // one tap can finish its move several times, and only the first may spread
};

}  // namespace Jastrel::Gameplay
