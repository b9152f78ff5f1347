#pragma once

#include <map>
#include <string>

#include "app/assets/music_player.h"
#include "app/assets/sound_clip.h"
#include "app/common/contracts/app_process.h"

namespace Vantor {

class AudioService final : public IAudioService {
public:
    /// The sounds are the resources' audio files; whether each kind is on is kept in the platform's store.
    AudioService(LifetimeRef lifetime, Scene& scene, Runtime& runtime, IPlatform& platform);
    ~AudioService() override { root_.Destroy(); }

    void Play(std::string_view name, AudioPlayMode mode = AudioPlayMode::OneShot, float volumeScale = 1) override;
    ISoundClip& GetSoundClip(std::string_view name) override;
    IMusicPlayer& MusicPlayer() override { return musicPlayer_; }

    bool IsSoundOn() const override { return isSoundOn_; }
    bool IsMusicOn() const override { return isMusicOn_; }
    void Enable(CarAudioType type) override { Switch(type, true); }
    void Disable(CarAudioType type) override { Switch(type, false); }

    bool Paused() const override { return paused_; }
    void Pause() override;
    void UnPause() override;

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
