#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/render/sprite_renderer.h"

namespace Vantor {

class BoardView;

/// Lights the arrow that is under the finger.
class ArrowIndicator {
public:
    explicit ArrowIndicator(BoardView& view) : view_(view) {}

    /// Puts out any other.
    void ShowHit(Point cell);
    void HideHit();

private:
    BoardView& view_;
    Ref<SpriteRenderer> arrow_;
    Sprite plain_;
};

}  // namespace Vantor
