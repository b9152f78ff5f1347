#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/i_audio_device.h"
#include "engine/platform/storage.h"
#include "engine/primitives.h"

namespace Engine {

enum class AudioGroup { Effects, Music };

struct AudioClip {
    std::string path;
    SoundId sound{};
    float seconds = 0;
};

/// The sounds in "audio/", and the gain of the two groups. Reached as `scene.Service<AudioMixer>()`.
class AudioMixer {
public:
    /// At this level and below, a group is silent, though its sources play on.
    static constexpr float kSilentDecibels = -80;

    AudioMixer(IAudioDevice& device, const IFiles& resources) : device_(device), resources_(resources) {}

    /// "effects/pop" is the file audio/effects/pop.ogg. Read once, and good as long as the mixer. Throws if it is
    /// missing or corrupt.
    const AudioClip& Load(std::string_view path);

    float Decibels(AudioGroup group) const { return decibels_[static_cast<size_t>(group)]; }
    void SetDecibels(AudioGroup group, float decibels);
    float Gain(AudioGroup group) const;
    /// Holds every source where it is, whatever each was told.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);

private:
    friend class AudioSource;

    IAudioDevice& device_;
    const IFiles& resources_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::array<float, 2> decibels_{};
    bool paused_ = false;
    Event<> onChanged_;
};

}  // namespace Engine
