/*
 * Maps the minimum and maximum corners of a node's world rectangle through its scene's camera.
 */
#include "app/foundation/node_utils.h"

#include "engine/scene/camera.h"

namespace Vantor {

Rect GetScreenSpaceRect(Node node) {
    const Camera& camera = node.GetScene().GetCamera();
    const Rect world = node.WorldRect();
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
}

}  // namespace Vantor
