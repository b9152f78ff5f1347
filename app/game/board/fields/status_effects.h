#pragma once

#include <map>

#include "app/assets/contracts/i_animation_builder.h"
#include "gameplay/level/enums.h"

namespace Vantor {

class BoardView;
class FieldView;

/// The effects that show one field's statuses: sleep, blockade, tar, tarpaulin, hat and police light.
class StatusEffects {
public:
    StatusEffects(BoardView& board, FieldView& field) : board_(board), field_(field) {}

    /// A status that is showing keeps the effect that it has.
    void Show(CarStateTypes status);
    /// A blockade has lost a layer.
    void Step(CarStateTypes status, int from);
    /// The effect plays its end, also if the field goes meanwhile. False when there was none.
    bool Remove(CarStateTypes status);
    void ChangeLayer(SortingLayer layer);
    void Dispose();

private:
    AnimationBuilderPtr Create(CarStateTypes status) const;
    void DrainTarPool() const;

    BoardView& board_;
    FieldView& field_;
    std::map<CarStateTypes, AnimationBuilderPtr> animations_;
};

}  // namespace Vantor
