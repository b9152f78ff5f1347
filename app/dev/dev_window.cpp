/*
 * Makes debug windows from templates, ends them with their services, and lets their panels be
 * dragged.
 */
#include "app/dev/dev_window.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"

namespace Vantor {

Node SpawnWindow(ICarServices& services, std::string_view path) {
    const Node window = services.GetRuntime().Templates().Instantiate(path);
    if (const Node panel = window.Find("Panel")) panel.Add<Draggable>();
    services.Life().OnEnd([window] { window.Destroy(); });
    return window;
}

void Draggable::HandleDrag(const PointerEvent& event) {
    const Camera& camera = GetScene().GetCamera();
    // Both ends of the move are converted, so the window follows the pointer by the same world
    // distance.
    const Vec2 moved = camera.ScreenToWorld(event.position) - camera.ScreenToWorld(event.position - event.delta);
    const Vec2 next = Vec2(GetNode().Position()) + moved;
    const Vec2 viewport = camera.WorldToViewport(next);
    // A step that would put the pivot on or past an edge is dropped whole, not cut short.
    if (viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1) GetNode().SetPosition(next);
}

}  // namespace Vantor
