#pragma once

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class FieldModel;
class BoardControllerBase;

/// The part of clearing a cell that touches goals and obstacles, which content can switch off.
class ITargetCleaner {
public:
    virtual ~ITargetCleaner() = default;

    virtual void Init(BoardControllerBase& boardController) = 0;

    /// Takes out the bollard or colour goal standing on the cell.
    virtual void CleanPosition(Point position) = 0;

    /// Hits the field if it is part of a multi-cell obstacle or a barrier. Null stands for an empty cell.
    virtual void CleanTarget(FieldModel* potentialTarget) = 0;
};

}  // namespace Jastrel::Gameplay
