#pragma once

#include "app/common/contracts/primitives.h"
#include "gameplay/setup/game_presentation.h"

namespace Vantor {

class BoardView;
class FieldView;

/// Shows what a match, a booster or a roller does to a field. The rules take the field away when its time is up.
class HitAnimator {
public:
    explicit HitAnimator(BoardView& view) : view_(view) {}

    void ShowHit(FieldView& field, HitKind kind, HitContext hit, float seconds) const;
    void ShowCrush(FieldView& field, HitKind kind) const;

private:
    void BlowUpCar(FieldView& car) const;
    void HitCones(FieldView& stack, HitContext hit) const;
    void ScaleConesAway(FieldView& stack) const;
    void ClearSmog(FieldView& cloud) const;
    void OpenBarrier(FieldView& barrier, float seconds) const;
    void HitBuilding(FieldView& building, int stages) const;

    void ChargeBatteryCar(FieldView& car, int hitPoints) const;
    void HitTire(FieldView& tire, int hitPoints) const;
    void HitBalloon(FieldView& balloon, int hitPoints) const;
    void RepairWreck(FieldView& wreck, int hitPoints, float seconds) const;
    void Collect(FieldView& goal) const;

    BoardView& view_;
};

}  // namespace Vantor
