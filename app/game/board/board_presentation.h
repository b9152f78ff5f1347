/*
 * Declares the receiver of what the rules want shown on one board. Simple requests are passed on
 * inline to one of four animators, and those that need a lookup, a sound or a choice are defined
 * in the source file. The animators and this class work on the same board view, which they hold or
 * are given by reference, so the view has to outlive them.
 */
#pragma once

#include "app/common/contracts/primitives.h"
#include "app/game/board/arrow_indicator.h"
#include "app/game/board/booster_animator.h"
#include "app/game/board/goal_animator.h"
#include "app/game/board/hit_animator.h"
#include "gameplay/setup/game_presentation.h"

namespace Vantor {

class BoardView;

/// Hands each thing that the rules want shown to the part of the board view that shows it.
class BoardPresentation final : public GamePresentation {
public:
    /// The view has no game yet.
    explicit BoardPresentation(BoardView& view) : view_(view) {}

    /// The rules are wired.
    void Init();

    // The caller owns the result.
    std::unique_ptr<IGameplaySoundEvents> CreateSoundEvents() override;

    void ShowField(FieldModel& field) override;
    void ShowMove(FieldModel& field, const FieldMove& move) override;
    void ShowOutlineCrossed(FieldModel& field) override;
    void ShowHit(FieldModel& field, HitKind kind, HitContext hit, float seconds) override;
    // The time belongs to the interface. The crush ignores it, as do the other calls whose
    // `seconds` is commented out.
    void ShowCrush(FieldModel& field, HitKind kind, float seconds) override;
    void ShowColorChange(FieldModel& field, float seconds) override;

    void ShowArrowPressed(Point cell) override { arrowIndicator_.ShowHit(cell); }
    void ShowArrowReleased() override { arrowIndicator_.HideHit(); }
    void ShowCarSent(const Car& car, Point arrow, float seconds) override;
    void ShowCarEntered(FieldModel& field, Point arrow) override;
    void ShowBoostSelection(BoostType from, BoostType to) override { boosters_.PlaySelection(from, to); }
    void ShowClownSplash(Point cell, float /*seconds*/) override { boosters_.ShowClownSplash(cell); }

    void ShowGroundChange(Point cell, int targetId) override { goals_.ShowGroundChange(cell, targetId); }
    void ShowGoalFlight(Point cell, int targetId, float /*seconds*/) override { goals_.ShowFlight(cell, targetId); }
    void ShowLanding(TargetType aircraft, Point cell, float seconds) override;
    void ShowRailExit(FieldModel& locomotive, float seconds) override;
    void ShowNextCar(const Car& car) override;
    void ShowPoints(int points, std::string_view color, Point cell, float delay) override;

private:
    void PlayMoveSound(const FieldModel& field, MoveKind kind) const;

    // Has to stay ahead of the animators: members are initialised in the order of their
    // declaration, and each animator below is built from this reference.
    BoardView& view_;
    HitAnimator hits_{view_};
    GoalAnimator goals_{view_};
    BoosterAnimator boosters_{view_};
    ArrowIndicator arrowIndicator_{view_};
};

}  // namespace Vantor
