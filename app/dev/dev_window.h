#pragma once

#include <string_view>

#include "app/common/contracts/i_car_services.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Vantor {

/// A debug window's template, made over the whole game, with its "Panel" made draggable. It goes with the services it
/// was made for, since a restart replaces them under it.
Node SpawnWindow(ICarServices& services, std::string_view path);

/// Lets a debug window be dragged by its frame, never so far that its pivot leaves the screen.
class Draggable : public Component, public IDragHandler {
public:
    void HandleDrag(const PointerEvent& event) override;
};

}  // namespace Vantor
