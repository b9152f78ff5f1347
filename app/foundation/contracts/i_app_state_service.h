#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

class IAppStateService {
public:
    virtual ~IAppStateService() = default;

    virtual Event<>& OnApplicationResume() = 0;
    virtual Event<>& OnApplicationPause() = 0;
    virtual Event<>& OnBackPressed() = 0;
    virtual Event<>& OnQuit() = 0;

    /// Saves, then ends the program.
    virtual void ForceQuit() = 0;

    /// Whether the map is the current screen.
    virtual bool OnMap() const = 0;
    virtual void SetOnMap(bool onMap) = 0;

    /// Stops and starts game time, as losing and regaining the focus do.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace Vantor
