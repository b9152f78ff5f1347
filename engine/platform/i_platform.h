#pragma once

#include "engine/platform/i_audio_device.h"
#include "engine/platform/i_http.h"
#include "engine/platform/i_jobs.h"
#include "engine/platform/i_painter.h"
#include "engine/platform/i_window.h"
#include "engine/platform/images.h"
#include "engine/platform/storage.h"
#include "engine/platform/system.h"

namespace Engine {

/// Everything that the game takes from the machine.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual IClock& Clock() = 0;
    virtual IRandom& Random() = 0;
    virtual IDevice& Device() = 0;
    virtual IWindow& Window() = 0;
    virtual IPainter& Painter() = 0;
    virtual IGlyphs& Glyphs() = 0;
    virtual const IImageCodec& Images() = 0;
    virtual IAudioDevice& Audio() = 0;
    /// The baked data that ships with the program.
    virtual const IFiles& Resources() = 0;
    /// The player's data folder.
    virtual IFiles& Files() = 0;
    virtual IKeyValueStore& Store() = 0;
    virtual IHttp& Http() = 0;
    virtual IJobs& Jobs() = 0;

    /// The engine calls these three once a frame, in this order.
    /// Moves the clock on and gathers input.
    virtual void BeginFrame() = 0;
    /// Calls back for finished jobs and requests. What a callback throws is logged.
    virtual void DeliverResults() = 0;
    /// Commits the store if it has changed. A failure is logged.
    virtual void EndFrame() = 0;
    /// Whether jobs or requests are under way, whose results a later frame delivers.
    virtual bool AwaitsResults() const = 0;
};

}  // namespace Engine
