/*
 * Reads each clip once, turns a group's decibels into a linear gain, and tells the sources through
 * `onChanged_` when a level or the pause changes.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include <fmt/format.h>

namespace Engine {

const AudioClip& AudioMixer::Load(std::string_view path) {
    if (const auto found = clips_.find(path); found != clips_.end()) return found->second;
    const std::string name(path);
    const SoundId sound = device_.Load(name, resources_.Read(fmt::format("audio/{}.ogg", path)));
    // Map entries never move, so references handed out earlier survive later loads.
    return clips_[name] = {name, sound, device_.Seconds(sound)};
}

void AudioMixer::SetDecibels(AudioGroup group, float decibels) {
    decibels_[static_cast<size_t>(group)] = decibels;
    onChanged_.Invoke();
}

float AudioMixer::Gain(AudioGroup group) const {
    // -20 dB gives 0.1, and 0 dB gives 1.
    return Decibels(group) <= kSilentDecibels ? 0 : std::pow(10.0f, Decibels(group) / 20);
}

void AudioMixer::SetPaused(bool paused) {
    paused_ = paused;
    onChanged_.Invoke();
}

}  // namespace Engine
