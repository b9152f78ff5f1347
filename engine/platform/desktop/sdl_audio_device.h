#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "engine/platform/i_audio_device.h"

namespace Engine {

/// Short sounds are decoded once and mixed freely. Long ones are music: streamed, and one at a time.
class SdlAudioDevice final : public IAudioDevice {
public:
    /// Nothing if the machine has no audio device.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    SoundId Load(const std::string& name, std::string bytes) override;
    float Seconds(SoundId sound) const override;
    VoiceId Play(SoundId sound, float gain, bool loop) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;
    bool IsActive(VoiceId voice) const override { return ChannelOf(voice).has_value(); }

private:
    static constexpr int kMusicChannel = 32;  // the channels below it mix the short sounds

    struct Sound;

    SdlAudioDevice();
    std::optional<int> ChannelOf(VoiceId voice) const;

    std::deque<std::unique_ptr<Sound>> sounds_;
    std::array<VoiceId, kMusicChannel + 1> voices_{};
    uint32_t lastVoice_ = 0;
};

}  // namespace Engine
