#pragma once

#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {

class IScoreController;
class FieldModel;

/// Frees blocked and tarred cars, and scores each layer.
class BlockStateRemover {
public:
    explicit BlockStateRemover(IScoreController& score) : score_(score) {}

    void DecreaseBlocked(FieldModel& field);
    /// Takes the state off with all its layers.
    void Remove(FieldModel& field, CarStateTypes state);
    /// Scores the same, but leaves the state on a field that is about to go.
    void RemoveWithoutAnim(FieldModel& field, CarStateTypes state);

private:
    IScoreController& score_;
};

}  // namespace Jastrel::Gameplay
