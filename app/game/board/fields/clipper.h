#pragma once

#include <utility>
#include <vector>

#include "app/game/contracts/i_position_provider.h"
#include "engine/render/drawable.h"

namespace Vantor {

/// Hides as much of a vehicle as has left the board.
class Clipper {
public:
    /// Cuts all that `go` draws at the edge by which it enters the cell `outside`, coming straight from `start`.
    void Clip(Node go, const IPositionProvider& positions, Point start, Point outside);
    /// Shows all of it again.
    void Reset();

private:
    std::vector<std::pair<Ref<Drawable>, MaterialPtr>> formerMaterials_;
};

}  // namespace Vantor
