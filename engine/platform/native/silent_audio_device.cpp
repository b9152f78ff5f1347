/*
 * Works out how long a sound lasts from its file headers and plays it only as a countdown. Loading
 * stores a name and a length, playing copies both into a voice, and advancing time shortens the
 * voices until they drop out of the list. Calls with the id of a voice that is gone do nothing.
 */
#include "engine/platform/native/silent_audio_device.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {
namespace {

// The 32-bit little-endian number `offset` bytes after `mark`; 0 if there is none.
uint32_t NumberAfter(std::string_view bytes, size_t mark, size_t offset) {
    if (mark == std::string_view::npos || mark + offset + 4 > bytes.size()) return 0;
    uint32_t value = 0;
    // Runs from the highest byte down, so 44 AC 00 00 gives 0xAC44, or 44100.
    for (size_t i = 4; i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[mark + offset + i]);
    return value;
}

}  // namespace

float SoundSeconds(const std::string& name, std::string_view bytes) {
    uint32_t amount = 0;
    uint32_t perSecond = 0;
    if (bytes.starts_with("OggS")) {
        // The last page's position is the number of samples.
        amount = NumberAfter(bytes, bytes.rfind(std::string_view("OggS\0", 5)), 6);
        perSecond = NumberAfter(bytes, bytes.find("\x01vorbis"), 12);
    } else if (bytes.starts_with("RIFF")) {
        // Here both numbers count bytes, not samples: 176400 bytes of data at 88200 a second last
        // 2 seconds.
        amount = NumberAfter(bytes, bytes.find("data"), 4);
        perSecond = NumberAfter(bytes, bytes.find("fmt "), 16);
    }
    if (amount == 0 || perSecond == 0)
        throw std::runtime_error(fmt::format("{} is not an Ogg Vorbis or WAV file", name));
    return static_cast<float>(amount) / static_cast<float>(perSecond);
}

SoundId SilentAudioDevice::Load(const std::string& name, std::string bytes) {
    sounds_.push_back({name, SoundSeconds(name, bytes)});
    // The id is the index in `sounds_`, which holds as nothing is removed from it.
    return static_cast<SoundId>(sounds_.size() - 1);
}

VoiceId SilentAudioDevice::Play(SoundId sound, float gain, bool loop) {
    const auto& [name, seconds] = sounds_.at(static_cast<size_t>(sound));
    // Counting up before use makes the first id 1.
    voices_.push_back({static_cast<VoiceId>(++lastVoice_), name, gain, loop, false, seconds});
    return voices_.back().id;
}

void SilentAudioDevice::SetGain(VoiceId voice, float gain) {
    for (Voice& each : voices_) {
        if (each.id == voice) each.gain = gain;
    }
}

void SilentAudioDevice::SetPaused(VoiceId voice, bool paused) {
    for (Voice& each : voices_) {
        if (each.id == voice) each.paused = paused;
    }
}

void SilentAudioDevice::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& each) { return each.id == voice; });
}

bool SilentAudioDevice::IsActive(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& each) { return each.id == voice; });
}

void SilentAudioDevice::Advance(float seconds) {
    for (Voice& voice : voices_) {
        // A looping voice never runs down, so only `Stop` ends it; a paused one keeps its
        // remaining time.
        if (!voice.paused && !voice.loop) voice.secondsLeft -= seconds;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

}  // namespace Engine
