/*
 * Swaps a vehicle's materials for one that cuts at the board's edge, and puts the former ones
 * back.
 */
#include "app/game/board/fields/clipper.h"

#include "app/game/board/board_input.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace Vantor {

void Clipper::Clip(Node go, const IPositionProvider& positions, Point start, Point outside) {
    using namespace MaterialProperty;
    // Without this, a second clip would save the clipping material as the former one.
    Reset();
    if (start == outside) return;

    const Vec2 heading = glm::sign(WorldStep(outside - start));
    // From (8, 4) to (9, 4) the heading is (1, 0), so the outline lies half a cell left of the
    // centre of (9, 4), and only `kMaxX` is tightened.
    const Vec2 outline = positions.GetPosition(outside) - heading * (positions.GetFieldSize() / 2);
    const Vec2 edge = go.GetScene().GetCamera().WorldToViewport(outline);

    const auto material = std::make_shared<Material>("Clip");
    material->SetFloat(kMinX, heading.x < 0 ? edge.x : 0);
    material->SetFloat(kMaxX, heading.x > 0 ? edge.x : 1);
    material->SetFloat(kMinY, heading.y < 0 ? edge.y : 0);
    material->SetFloat(kMaxY, heading.y > 0 ? edge.y : 1);
    for (const Ref<Drawable>& drawable : go.GetAllInChildren<Drawable>(Among::All)) {
        formerMaterials_.emplace_back(drawable, drawable->SharedMaterial());
        drawable->SetMaterial(material);
    }
}

void Clipper::Reset() {
    for (const auto& [drawable, material] : std::exchange(formerMaterials_, {})) {
        if (drawable) drawable->SetMaterial(material);
    }
}

}  // namespace Vantor
