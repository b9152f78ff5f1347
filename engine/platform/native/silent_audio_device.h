#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/i_audio_device.h"

namespace Engine {

/// The length of an Ogg Vorbis or WAV file, from its headers. Throws, naming the sound, on anything else.
float SoundSeconds(const std::string& name, std::string_view bytes);

/// Makes no sound, but lets every voice last as long as it would.
class SilentAudioDevice : public IAudioDevice {
public:
    struct Voice {
        VoiceId id = VoiceId::None;
        std::string name;
        float gain = 1;
        bool loop = false;
        bool paused = false;
        float secondsLeft = 0;
    };

    SoundId Load(const std::string& name, std::string bytes) override;
    float Seconds(SoundId sound) const override { return sounds_.at(static_cast<size_t>(sound)).seconds; }
    VoiceId Play(SoundId sound, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsActive(VoiceId voice) const override;

    void Advance(float seconds);
    /// The active ones, oldest first.
    const std::vector<Voice>& Voices() const { return voices_; }

private:
    struct Sound {
        std::string name;
        float seconds = 0;
    };

    std::vector<Sound> sounds_;
    std::vector<Voice> voices_;
    uint32_t lastVoice_ = 0;
};

}  // namespace Engine
