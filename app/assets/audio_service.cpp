/*
 * Loads the names of the sound files into one map and plays them on request or when an animation
 * clip asks for it. Switching a kind of sound off silences its mixer group, whereas pausing holds
 * the music and drops new sounds, so the two states are independent. The switches are read from
 * the store at construction and written back at each change.
 */
#include "app/assets/audio_service.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/runtime/runtime.h"

namespace Vantor {

namespace {

struct AudioConfig {
    std::string_view key;
    AudioGroup group;
    float onDecibels;
};

constexpr AudioConfig ConfigOf(CarAudioType type) {
    return type == CarAudioType::Sfx ? AudioConfig{"fx_on", AudioGroup::Effects, -5}
                                     : AudioConfig{"music_on", AudioGroup::Music, -8};
}

}  // namespace

AudioService::AudioService(LifetimeRef lifetime, Scene& scene, Runtime& runtime, IPlatform& platform)
    : runtime_(runtime), platform_(platform), root_(scene.Create("Audio")), musicPlayer_(root_), lifetime_(lifetime) {
    CacheClips("effects");
    CacheClips("loops");
    for (const CarAudioType type : {CarAudioType::Sfx, CarAudioType::Music}) {
        // `Switch` also saves, so on a first start the default of 1 is written to the store.
        Switch(type, platform.Store().GetInt(ConfigOf(type).key, 1) != 0);
    }
    runtime.Animators().OnEvent().Subscribe(lifetime_, [this](Animator&, const ClipEvent& event) {
        if (event.name == "PlaySfx") Play(event.text);
    });
}

void AudioService::CacheClips(std::string_view folder) {
    const Ref<AudioSource> source = root_.AddChild("Player").Add<AudioSource>();
    for (const std::string& file : platform_.Resources().List(fmt::format("audio/{}", folder))) {
        const std::string name = std::filesystem::path(file).stem().string();
        // Both folders share the map and the extension is cut off, so a name must be unique across
        // them: "effects/click.ogg" is asked for as "click" and played as "effects/click".
        if (!nameToClip_.try_emplace(name, source, fmt::format("{}/{}", folder, name)).second) {
            throw std::runtime_error("Two sounds are named " + name);
        }
    }
}

void AudioService::Play(std::string_view name, AudioPlayMode mode, float volumeScale) {
    // The pause is tested before the lookup, so an unknown name throws only while sounds are not
    // paused.
    if (!paused_) GetSoundClip(name).Play(mode, volumeScale);
}

SoundClip& AudioService::GetSoundClip(std::string_view name) {
    const auto found = nameToClip_.find(name);
    if (found == nameToClip_.end()) throw std::runtime_error(fmt::format("Sound clip: {} doesn't exists", name));
    return found->second;
}

void AudioService::Switch(CarAudioType type, bool on) {
    const AudioConfig config = ConfigOf(type);
    runtime_.Audio().SetDecibels(config.group, on ? config.onDecibels : AudioMixer::kSilentDecibels);
    platform_.Store().SetInt(config.key, on ? 1 : 0);
    (type == CarAudioType::Sfx ? isSoundOn_ : isMusicOn_) = on;
}

void AudioService::Pause() {
    // A flag and not a count: one `UnPause` ends any number of pauses. It holds back only `Play`;
    // a clip taken from `GetSoundClip` does not look at it.
    paused_ = true;
    musicPlayer_.Pause();
}

void AudioService::UnPause() {
    paused_ = false;
    musicPlayer_.UnPause();
}

}  // namespace Vantor
