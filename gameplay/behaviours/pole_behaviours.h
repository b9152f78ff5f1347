#pragma once

#include <string_view>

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

/// Switches off the antennas next to a match, and removes them all once none is on.
class PoleBehaviour final : public MatchBehaviour<IBehaviour> {
public:
    PoleBehaviour(FieldList antennas, BoardControllerBase& board);

    /// Does what a match beside it would. The antenna must be on.
    void Escape(FieldModel& potentialTarget) { SwitchOff({&potentialTarget}); }
    void MoveFinished() override { DetachIf(antennas_.IsSolved()); }

private:
    void CarsMatched(const FieldList& cars) override;
    void SwitchOff(const FieldList& antennas);

    PoleGroup antennas_;
};

/// Toggles the traffic lights next to a match, and removes them all once every one is on.
class ChangeablePoleBehaviour final : public MatchBehaviour<IBehaviour> {
public:
    ChangeablePoleBehaviour(FieldList allTrafficLights, BoardControllerBase& board);

    /// Does what a match beside it would.
    void Escape(FieldModel& potentialTarget) { Toggle({&potentialTarget}); }
    void MoveFinished() override { DetachIf(allTrafficLights_.IsSolved()); }

private:
    void CarsMatched(const FieldList& cars) override;
    void Toggle(const FieldList& lights);

    PoleGroup allTrafficLights_;
};

}  // namespace Jastrel::Gameplay
