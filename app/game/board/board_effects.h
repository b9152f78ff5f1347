#pragma once

#include <functional>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

class BoardView;

/// What the effects on a board are put together from. All of it outlasts the field that it is for, and none the board.
namespace BoardEffects {

void After(BoardView& view, float seconds, std::function<void()> call);

/// An instance of a template at the scale of the cells. Give it back with `Return`.
Node Take(BoardView& view, std::string_view prefab, Vec3 position);
void Return(BoardView& view, Node effect);
/// An instance that goes back by itself at the end of its clip.
Node PlayOnce(BoardView& view, std::string_view prefab, std::string_view clip, Vec3 position);

/// Three stars fly apart.
void SpawnSparkles(BoardView& view, Vec2 position);

}  // namespace BoardEffects

}  // namespace Vantor
