#pragma once

#include <tuple>

#include "app/common/contracts/primitives.h"
#include "app/common/model/popup_type.h"
#include "gameplay/phases/input_state.h"

namespace Vantor {

/// `NONE` when a popup is hidden, even if others are still open.
struct PopupChangeEvent {
    PopupType type = PopupType::NONE;
};

struct SocialConnectionChangeEvent {
    bool connected = false;
};

/// A tap on the board.
struct PlayerInputEvent {
    PlayerInputType type = PlayerInputType::Default;
    Point position;
};

template <class T>
using CarEvent = OptimizedEvent<const T&>;

/// The app-wide event bus. The newest listener is called first.
class EventService final {
public:
    template <class T>
    Subscription AddListener(LifetimeRef lifetime, typename CarEvent<T>::Handler listener) {
        return std::get<CarEvent<T>>(Events()).Subscribe(std::move(lifetime), std::move(listener));
    }

    template <class T>
    void Dispatch(const T& event) {
        std::get<CarEvent<T>>(Events()).Invoke(event);
    }

    void PopupChanged(PopupType type) { Dispatch(PopupChangeEvent{type}); }
    void SocialConnectionChange(bool connected) { Dispatch(SocialConnectionChangeEvent{connected}); }
    void PlayerInput(PlayerInputType type, Point position) { Dispatch(PlayerInputEvent{type, position}); }

private:
    using CarEvents =
        std::tuple<CarEvent<PopupChangeEvent>, CarEvent<SocialConnectionChangeEvent>, CarEvent<PlayerInputEvent>>;

    CarEvents& Events() { return events_; }

    CarEvents events_;
};

}  // namespace Vantor
