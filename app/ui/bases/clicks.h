#pragma once

#include "app/assets/audio_service.h"
#include "app/ui/contracts/i_view.h"

namespace Vantor {

/// One handler for both, so that the click still sounds when the action takes the button's handlers away.
inline Callback WithClickSound(AudioService& audio, Callback action) {
    return [&audio, action = std::move(action)] {
        CallIfSet(action);
        audio.Play("click", AudioPlayMode::Normal);
    };
}

}  // namespace Vantor
