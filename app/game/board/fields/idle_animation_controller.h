#pragma once

#include <functional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "gameplay/field/field_model.h"

namespace Vantor {

class BoardView;
class FieldView;

/// Has the fields stir between moves, one at a time and at random.
class IdleAnimationController {
public:
    explicit IdleAnimationController(BoardView& board);

    /// Takes the fields as they are now. Nothing stirs before the first call.
    void Refresh();
    void Update(float deltaTime);

private:
    struct Style {
        float duration = 0;
        float offset = 0;  ///< each field stirs about once in this time
        bool byDirection = false;
    };
    struct Group {
        std::function<bool(const FieldModel&)> predicate;
        Style style;
        std::vector<FieldView*> units{};
        float time = 0;  ///< until the next pick
    };

    void Pick(Group& group) const;

    BoardView& board_;
    std::vector<Group> groups_;
};

}  // namespace Vantor
