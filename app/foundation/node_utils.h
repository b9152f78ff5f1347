#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/scene/scene.h"

namespace Vantor {

/// A UI node's box in screen pixels.
Rect GetScreenSpaceRect(Node node);

}  // namespace Vantor
