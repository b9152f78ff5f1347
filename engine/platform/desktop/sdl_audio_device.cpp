/*
 * Plays sounds through SDL_mixer, choosing by length between decoding one whole and streaming it
 * as music. Load gives out a sound's index, Play puts that sound on a channel under a fresh voice
 * number, and later calls turn the number back into a channel through voices_. Once the channel
 * has ended or been given to another sound, the old number finds nothing and those calls have no
 * effect.
 */
#include "engine/platform/desktop/sdl_audio_device.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "engine/platform/native/silent_audio_device.h"
#include "engine/primitives.h"
#include "shared/log.h"

namespace Engine {
namespace {

constexpr float kLongestShortSound = 12;

int ToVolume(float gain) {
    // A gain of 0.5 becomes 64 of 128. The clamp matters below 0 too: the mixer takes a negative
    // volume as a question and changes nothing.
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer's own fade moves once a buffer, which is longer than the whole of this one.
void FadeAndEnd(int channel) {
    constexpr int kFadeSamples = 2 * 441;  // 10 ms of stereo
    constexpr int kEndAfterMilliseconds = 100;
    const auto fade = [](int, void* stream, int bytes, void* state) {
        int& left = *static_cast<int*>(state);
        // The counter falls by one for each sample, left and right alike, and carries over between
        // buffers: 882 is full volume, 441 half, 0 silence.
        for (Sint16& sample : std::span(static_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
            sample = static_cast<Sint16>(sample * left / kFadeSamples);
            left = std::max(left - 1, 0);
        }
    };
    const auto release = [](int, void* state) { delete static_cast<int*>(state); };
    auto* const left = new int(kFadeSamples);
    // Once registered, the counter is the mixer's to free through release; on failure it is still
    // ours.
    if (Mix_RegisterEffect(channel, fade, release, left) == 0) delete left;
    Mix_ExpireChannel(channel, kEndAfterMilliseconds);
}

}  // namespace

struct SdlAudioDevice::Sound {
    float seconds = 0;
    std::string bytes;  // music is decoded from these as it plays
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
    // Declared after bytes and so destroyed before them, since it reads from them.
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(fmt::format("No audio device, so there is no sound: {}", SDL_GetError()));
        return nullptr;
    }
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice);
}

SdlAudioDevice::SdlAudioDevice() {
    // These are channels 0 to 31; 32 is only the slot for music in voices_.
    Mix_AllocateChannels(kMusicChannel);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Chunks and music must be freed while the mixer is open; the member's own destructor would
    // run too late.
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

SoundId SdlAudioDevice::Load(const std::string& name, std::string bytes) {
    auto sound = std::make_unique<Sound>();
    sound->seconds = SoundSeconds(name, bytes);
    sound->bytes = std::move(bytes);
    // SDL reads the bytes in place, so they are first moved into the Sound, whose address stays
    // put as sounds_ grows.
    SDL_RWops* source = SDL_RWFromConstMem(sound->bytes.data(), static_cast<int>(sound->bytes.size()));
    if (sound->seconds > kLongestShortSound) {
        sound->music.reset(Mix_LoadMUS_RW(source, 1));
    } else {
        sound->samples.reset(Mix_LoadWAV_RW(source, 1));
    }
    if (!sound->music && !sound->samples) throw std::runtime_error(fmt::format("{}: {}", name, Mix_GetError()));
    sounds_.push_back(std::move(sound));
    return static_cast<SoundId>(sounds_.size() - 1);
}

float SdlAudioDevice::Seconds(SoundId sound) const {
    return sounds_.at(static_cast<size_t>(sound))->seconds;
}

// The volume is set first, or the start of a muted sound could be heard.
VoiceId SdlAudioDevice::Play(SoundId sound, float gain, bool loop) {
    const Sound& played = *sounds_.at(static_cast<size_t>(sound));
    // With all 32 channels busy this gives -1, and the new sound is dropped rather than cutting
    // off another.
    const int channel = played.music ? kMusicChannel : Mix_GroupAvailable(-1);
    if (channel < 0) return VoiceId::None;
    if (played.music) {
        Mix_VolumeMusic(ToVolume(gain));
        Mix_PlayMusic(played.music.get(), loop ? -1 : 0);
        Mix_ResumeMusic();
    } else {
        Mix_UnregisterAllEffects(channel);  // a fade that came just as the last sound ended
        Mix_Volume(channel, ToVolume(gain));
        Mix_PlayChannel(channel, played.samples.get(), loop ? -1 : 0);
    }
    return voices_[channel] = static_cast<VoiceId>(++lastVoice_);
}

std::optional<int> SdlAudioDevice::ChannelOf(VoiceId voice) const {
    const auto channel = static_cast<int>(std::find(voices_.begin(), voices_.end(), voice) - voices_.begin());
    // A voice that is not found gives 33, one past the music slot. None is refused by name because
    // Stop leaves it in the slots.
    if (voice == VoiceId::None || channel > kMusicChannel) return std::nullopt;
    // A paused sound still counts as playing, so it can be found again to resume it.
    const bool playing = channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel);
    return playing ? std::optional(channel) : std::nullopt;
}

void SdlAudioDevice::SetGain(VoiceId voice, float gain) {
    if (const auto channel = ChannelOf(voice)) {
        *channel == kMusicChannel ? Mix_VolumeMusic(ToVolume(gain)) : Mix_Volume(*channel, ToVolume(gain));
    }
}

void SdlAudioDevice::SetPaused(VoiceId voice, bool paused) {
    const auto channel = ChannelOf(voice);
    if (channel == kMusicChannel) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (channel) {
        paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }
}

// A sound that is cut in mid-wave clicks. Music cannot linger: the next track needs its one channel at once.
void SdlAudioDevice::Stop(VoiceId voice) {
    const auto channel = ChannelOf(voice);
    if (!channel) return;
    // Forgotten at once, so the voice is inactive while its channel still fades.
    voices_[*channel] = VoiceId::None;
    if (*channel == kMusicChannel) {
        Mix_HaltMusic();
    } else if (Mix_Paused(*channel) != 0) {
        // A paused channel is not mixed, so a fade on it would never move.
        Mix_HaltChannel(*channel);
    } else {
        FadeAndEnd(*channel);
    }
}

}  // namespace Engine
