#pragma once

#include "app/foundation/input_service.h"
#include "app/map/views/map_input_blockade.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handlers.h"

namespace Vantor {

/// Moves the camera up and down under a dragging finger or the mouse wheel, and lets it coast to rest. It stands still
/// while the input service is off, and while the blockade holds the map still.
class CameraMoveBehaviour final : public Component, public IDragHandler, public IWheelHandler {
public:
    /// `range` is the camera's lowest and highest y; it is widened where the screen has a notch.
    void Init(const InputService& inputService, const MapInputBlockade& blockade, Vec2 range);

    void HandleBeginDrag(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleEndDrag(const PointerEvent& event) override;
    void HandleWheel(Vec2 notches) override;

private:
    void OnUpdate(float deltaTime) override;
    void MeasureDrag(float deltaTime);
    void Coast(float screens);
    /// Whether the camera went all the way, not stopped at an end of its range.
    bool MoveCamera(float screens);
    bool IsInputActive() const {
        return inputService_ != nullptr && inputService_->IsActive() && blockade_->LetsMapMove();
    }

    const InputService* inputService_ = nullptr;
    const MapInputBlockade* blockade_ = nullptr;
    Vec2 area_{0};
    bool dragging_ = false;
    bool inertia_ = false;
    float offset_ = 0;   // screen heights a frame
    float dragged_ = 0;  // in this frame, which may hold many pointer events
    float resting_ = 0;  // seconds since the finger moved
    float carried_ = 0;  // pixels that the coast owes the next frame's move, under half of one
};

}  // namespace Vantor
