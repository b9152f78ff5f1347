/*
 * Turns the pointer's state in one frame into at most two board steps, placed in the world. Poll
 * filters out idle, cancelled and UI input, then leaves the rest to the touch or the mouse reader.
 */
#include "app/game/board_pointer.h"

#include "app/foundation/platforms.h"

namespace Vantor {

std::vector<BoardPointer::Step> BoardPointer::Poll() {
    Input& input = runtime_.GetInput();
    const Input::Pointer& pointer = input.GetPointer();
    // Stored before the early return, so that movement over the UI does not show up later as a
    // fresh move.
    const bool moved = std::exchange(lastPosition_, pointer.position) != pointer.position;
    if (!(pointer.held || pointer.wentUp) || pointer.cancelled || input.IsPointerOverUi()) return {};
    const bool isTouch = Platforms::IsMobile(runtime_.Platform().Device().Facts().platform);
    return isTouch ? ReadTouch(pointer, moved) : ReadMouse(pointer);
}

// A quick tap goes down and up within one frame, and must count all the same.
std::vector<BoardPointer::Step> BoardPointer::ReadTouch(const Input::Pointer& finger, bool moved) const {
    std::vector<Step> steps;
    if (finger.wentDown) steps.push_back(At(InputState::Hit, finger.pressPosition));
    // Poll lets through only a held or just lifted finger, so not held means lifted here. A quick
    // tap thus yields Hit and then Release.
    if (!finger.held) {
        steps.push_back(At(InputState::Release, finger.position));
    } else if (moved && !finger.wentDown) {
        steps.push_back(At(InputState::Move, finger.position));
    }
    return steps;
}

std::vector<BoardPointer::Step> BoardPointer::ReadMouse(const Input::Pointer& mouse) const {
    if (mouse.wentDown) return {At(InputState::Hit, mouse.position)};
    // Unlike a finger, a held mouse gives a Move in each frame after the press, even when it
    // rests.
    return {At(mouse.wentUp ? InputState::Release : InputState::Move, mouse.position)};
}

BoardPointer::Step BoardPointer::At(InputState state, Vec2 screenPoint) const {
    return {state, runtime_.GetCamera().ScreenToWorld(screenPoint)};
}

}  // namespace Vantor
