#pragma once

#include <array>

#include "app/assets/contracts/audio_type.h"
#include "app/common/contracts/primitives.h"
#include "engine/audio/audio_source.h"

namespace Vantor {

/// Plays one track at a time.
class MusicPlayer final {
public:
    /// Puts its sources under `root`.
    explicit MusicPlayer(Node root);

    /// A track that is already playing goes on from where it is.
    void Play(MusicType type, float delay = 0);
    void Stop(MusicType type) { SourceOf(type).Stop(); }
    bool IsPlaying(MusicType type) const { return !paused_ && SourceOf(type).IsPlaying(); }
    bool Paused() const { return paused_; }
    void Pause();
    void UnPause();

private:
    AudioSource& SourceOf(MusicType type) const { return *sources_.at(static_cast<std::size_t>(type)); }

    std::array<Ref<AudioSource>, 3> sources_;
    bool paused_ = false;
};

}  // namespace Vantor
