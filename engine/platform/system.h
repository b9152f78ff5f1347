#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class IClock {
public:
    virtual ~IClock() = default;
    /// Real seconds since the program started; never goes back.
    virtual double Seconds() const = 0;
    /// Real seconds between the last frame's start and this one's.
    virtual float FrameSeconds() const = 0;
    /// The device's calendar, which the player can change: milliseconds since 1970 in UTC.
    virtual int64_t UtcMilliseconds() const = 0;
    /// Local time minus UTC.
    virtual int UtcOffsetSeconds() const = 0;
};

/// Randomness that no replay depends on.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual uint32_t NextBits() = 0;

    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// `max` is left out; an empty range gives `min`.
    int Range(int min, int max);
    /// 32 lower-case hex digits.
    std::string Guid();
};

enum class RuntimePlatform { Editor = 7, IPhone = 8, Android = 11, Browser = 17 };
enum class Reachability { NotReachable, CarrierData, LocalNetwork };

struct DeviceFacts {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string model;
    std::string operatingSystem;
    std::string graphicsDevice;
    std::string language = "en";  // ISO 639-1
    std::string country;          // ISO 3166-1, empty when unknown
    int memoryMegabytes = 0;
    int processorCount = 1;
    float dpi = 96;
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual const DeviceFacts& Facts() const = 0;
    virtual Reachability Network() const = 0;
};

}  // namespace Engine
