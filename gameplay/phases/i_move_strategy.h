#pragma once

namespace Jastrel::Gameplay {

class FieldModel;

/// Moves one field on the board model. The field's view then plays the change, holding the board's lock.
class IMoveStrategy {
public:
    virtual ~IMoveStrategy() = default;

    virtual void Move(FieldModel& field) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Jastrel::Gameplay
