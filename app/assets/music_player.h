#pragma once

#include <array>

#include "app/assets/contracts/i_audio_service.h"
#include "engine/audio/audio_source.h"

namespace Vantor {

class MusicPlayer final : public IMusicPlayer {
public:
    /// Puts its sources under `root`.
    explicit MusicPlayer(Node root);

    void Play(MusicType type, float delay = 0) override;
    void Stop(MusicType type) override { SourceOf(type).Stop(); }
    bool IsPlaying(MusicType type) const override { return !paused_ && SourceOf(type).IsPlaying(); }
    bool Paused() const override { return paused_; }
    void Pause() override;
    void UnPause() override;

private:
    AudioSource& SourceOf(MusicType type) const { return *sources_.at(static_cast<std::size_t>(type)); }

    std::array<Ref<AudioSource>, 3> sources_;
    bool paused_ = false;
};

}  // namespace Vantor
