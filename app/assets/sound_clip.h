/*
 * A handle that pairs one sound's path with an audio source that other clips may share. One-shots
 * pass the path with each call, while loops and other plays take over the source's clip, loop flag
 * and volume.
 */
#pragma once

#include <string>

#include "app/assets/contracts/audio_type.h"
#include "app/common/contracts/primitives.h"
#include "engine/audio/audio_source.h"

namespace Vantor {

/// All effects share one source, and all loops another.
class SoundClip final {
public:
    SoundClip(Ref<AudioSource> source, std::string path) : source_(std::move(source)), path_(std::move(path)) {}

    SoundClip& Play(AudioPlayMode mode = AudioPlayMode::OneShot, float volumeScale = 1) {
        if (mode == AudioPlayMode::OneShot) {
            source_->PlayOneShot(path_, volumeScale);
        } else {
            Start(false, volumeScale);
        }
        return *this;
    }

    SoundClip& PlayLooping() {
        Start(true, 1);
        return *this;
    }

    // Clears whichever clip the source holds, even one that another SoundClip on the same source
    // has set.
    void StopLooping() { source_->SetClip({}); }
    /// Silences the whole source, one-shots too.
    void Stop() { source_->Stop(); }

private:
    // Clip, loop flag and volume are set before Play, so nothing is left over from the clip that
    // used the source before.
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
