#pragma once

#include <string_view>

#include "gameplay/behaviours/level_behaviours.h"
#include "gameplay/behaviours/match_behaviour.h"

namespace Jastrel::Gameplay {

/// All the poles of one kind, which leave the board together.
class PoleGroup {
public:
    /// How long the solved poles stay, in seconds.
    static constexpr float kRemovalDelay = 0.75F;

    /// `unsolved` tells a pole that keeps the group on the board. `lockLabel` must be a literal.
    PoleGroup(FieldList poles, bool (FieldModel::*unsolved)() const, std::string_view lockLabel);

    bool IsSolved() const;
    /// The first time that it finds the group solved, it holds the lock for the delay and then hits every pole,
    /// whatever has happened to them meanwhile, and destroys `owner`.
    void RemoveIfSolved(BoardControllerBase& board, IBehaviour& owner);

private:
    FieldList poles_;
    bool (FieldModel::*unsolved_)() const;
    std::string_view lockLabel_;
    bool alreadyDestroyed_ = false;
};

class PoleBehaviour final : public MatchBehaviour<IPoleBehaviour> {
public:
    PoleBehaviour(FieldList antennas, BoardControllerBase& board);

    void Escape(FieldModel& potentialTarget) override { SwitchOff({&potentialTarget}); }
    void MoveFinished() override { DetachIf(antennas_.IsSolved()); }

private:
    void CarsMatched(const FieldList& cars) override;
    void SwitchOff(const FieldList& antennas);

    PoleGroup antennas_;
};

class ChangeablePoleBehaviour final : public MatchBehaviour<IChangeablePoleBehaviour> {
public:
    ChangeablePoleBehaviour(FieldList allTrafficLights, BoardControllerBase& board);

    void Escape(FieldModel& potentialTarget) override { Toggle({&potentialTarget}); }
    void MoveFinished() override { DetachIf(allTrafficLights_.IsSolved()); }

private:
    void CarsMatched(const FieldList& cars) override;
    void Toggle(const FieldList& lights);

    PoleGroup allTrafficLights_;
};

}  // namespace Jastrel::Gameplay
