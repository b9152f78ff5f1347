#pragma once

#include <string>

#include "app/assets/contracts/i_audio_service.h"
#include "engine/audio/audio_source.h"

namespace Vantor {

class SoundClip final : public ISoundClip {
public:
    SoundClip(Ref<AudioSource> source, std::string path) : source_(std::move(source)), path_(std::move(path)) {}

    ISoundClip& Play(AudioPlayMode mode, float volumeScale) override {
        if (mode == AudioPlayMode::OneShot) {
            source_->PlayOneShot(path_, volumeScale);
        } else {
            Start(false, volumeScale);
        }
        return *this;
    }

    ISoundClip& PlayLooping() override {
        Start(true, 1);
        return *this;
    }

    void StopLooping() override { source_->SetClip({}); }
    void Stop() override { source_->Stop(); }

private:
    void Start(bool loop, float volume) {
        source_->SetClip(path_);
        source_->SetLoop(loop);
        source_->SetVolume(volume);
        source_->Play();
    }

    Ref<AudioSource> source_;
    std::string path_;
};

}  // namespace Vantor
