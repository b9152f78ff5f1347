/*
 * Helpers that change a node's layout or components in place, give it a safe-area child, or
 * convert its box to the screen.
 */
#include "app/foundation/screen/node_utils.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace Vantor {

void ResizeToFitParent(Node node) {
    node.SetAnchors({0, 0}, {1, 1});
    // Insets from the stretched anchors: a parent 100 wide leaves the node 90.
    node.SetOffsets({5, 5}, {-5, -5});
}

void ReplaceSpriteWithImage(Node node) {
    const auto renderer = node.Get<SpriteRenderer>();
    if (!renderer) return;
    // The sprite is taken over before the renderer that holds it is destroyed.
    node.Add<Image>()->SetSprite(renderer->GetSprite());
    renderer->Destroy();
}

void SetPositionX(Node node, float x) {
    node.SetPosition(Vec2(x, node.Position().y));
}

Node GetSafeContainer(Node parent) {
    const Node container = parent.AddChild("SafeAreaContainer");
    container.SetShape(RectShape::Stretched());
    container.Add<SafeArea>();
    return container;
}

Rect GetScreenSpaceRect(Node node) {
    const Camera& camera = node.GetScene().GetCamera();
    const Rect world = node.WorldRect();
    return {camera.WorldToScreen(world.min), camera.WorldToScreen(world.max)};
}

}  // namespace Vantor
