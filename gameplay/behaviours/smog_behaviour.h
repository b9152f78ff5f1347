#pragma once

#include <memory>

#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

class IHitAction;

/// Clears the clouds next to a match, and adds one after a move that cleared none.
class SmogBehaviour final : public MatchBehaviour<IBehaviour> {
public:
    SmogBehaviour(FieldList elements, BoardControllerBase& board);

    const FieldList& Elements() const { return behaviourElements_; }
    /// Hits the cloud with `action`, or through its own hit reaction when that is null.
    void Escape(FieldModel& fieldModel, bool addScores, const std::shared_ptr<IHitAction>& action);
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
