#pragma once

#include <map>
#include <string>

#include "app/assets/music_player.h"
#include "app/assets/sound_clip.h"
#include "app/common/contracts/app_process.h"

namespace Vantor {

/// A sound's name is its file's in content/audio/effects or loops; an unknown one throws. The service also plays the
/// sound of every clip event "PlaySfx", on any animator.
class AudioService final {
public:
    /// The sounds are the resources' audio files; whether each kind is on is kept in the platform's store.
    AudioService(LifetimeRef lifetime, Scene& scene, Runtime& runtime, IPlatform& platform);
    ~AudioService() { root_.Destroy(); }

    /// Dropped while paused.
    void Play(std::string_view name, AudioPlayMode mode = AudioPlayMode::OneShot, float volumeScale = 1);
    SoundClip& GetSoundClip(std::string_view name);
    Vantor::MusicPlayer& MusicPlayer() { return musicPlayer_; }

    /// The player's two switches, which are saved. What is switched off runs on unheard.
    bool IsSoundOn() const { return isSoundOn_; }
    bool IsMusicOn() const { return isMusicOn_; }
    void Enable(CarAudioType type) { Switch(type, true); }
    void Disable(CarAudioType type) { Switch(type, false); }

    /// For as long as an advertisement shows.
    bool Paused() const { return paused_; }
    void Pause();
    void UnPause();

private:
    /// The folder's sounds share one source.
    void CacheClips(std::string_view folder);
    void Switch(CarAudioType type, bool on);

    Runtime& runtime_;
    IPlatform& platform_;
    Node root_;
    Vantor::MusicPlayer musicPlayer_;
    std::map<std::string, SoundClip, std::less<>> nameToClip_;
    bool isSoundOn_ = true;
    bool isMusicOn_ = true;
    bool paused_ = false;
    Lifetime lifetime_;
};

}  // namespace Vantor
