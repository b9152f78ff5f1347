/*
 * Passes touches on the map's objects to their handlers when the press began on the map page and
 * not on interface in front of it. ListenToClicks is built on ListenToTouches, so clicks go
 * through the same test.
 */
#include "app/map/views/map_taps.h"

#include "app/map/views/camera_move_behaviour.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/input.h"

namespace Vantor {

namespace {

bool IsFingerOnTheMap(Scene& scene) {
    Input& input = scene.Service<Input>();
    // The place where the press began counts, not where the finger is now, so sliding off a bar
    // onto the map does not start a touch.
    return input.HitTest(input.GetPointer().pressPosition).Peek<CameraMoveBehaviour>() != nullptr;
}

}  // namespace

void ListenToTouches(LifetimeRef lifetime, Node object, std::function<void(InputButton::State)> handler) {
    object.GetOrAdd<InputButton>()->OnInput().Subscribe(
        lifetime, [object, handler = std::move(handler)](InputButton::State state) {
            // Out passes untested, so a handler that answered a press can undo it wherever the
            // finger has gone.
            if (state == InputButton::State::Out || IsFingerOnTheMap(object.GetScene())) handler(state);
        });
}

void ListenToClicks(LifetimeRef lifetime, Node object, std::function<void()> handler) {
    ListenToTouches(lifetime, object, [handler = std::move(handler)](InputButton::State state) {
        if (state == InputButton::State::Click) handler();
    });
}

bool IsMapTheCurrentPage(const ICarViews& views) {
    const ISubScreen* const page = views.Screens().MenuScreen().CurrentSubScreen();
    return page != nullptr && page->Type() == SubScreenType::Map;
}

}  // namespace Vantor
