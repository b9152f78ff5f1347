#pragma once

#include <cstdint>
#include <string>

namespace Engine {

enum class SoundId : uint32_t {};
/// One playing of a sound. Once that has ended, the id is harmless.
enum class VoiceId : uint32_t { None = 0 };

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    /// Takes an Ogg Vorbis or WAV file; throws, with `name` in the message, on anything else.
    virtual SoundId Load(const std::string& name, std::string bytes) = 0;
    virtual float Seconds(SoundId sound) const = 0;

    /// `gain` is linear, 0..1.
    virtual VoiceId Play(SoundId sound, float gain, bool loop) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// True until it ends or is stopped, also while paused.
    virtual bool IsActive(VoiceId voice) const = 0;
};

}  // namespace Engine
