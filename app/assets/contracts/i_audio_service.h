#pragma once

#include <string_view>

#include "app/common/contracts/primitives.h"

namespace Vantor {

enum class CarAudioType { Music, Sfx };
enum class MusicType { Menu, Game, Happy };

enum class AudioPlayMode {
    Normal,   ///< cuts the Normal sound before it
    OneShot,  ///< over whatever else is sounding
};

/// All effects share one source, and all loops another.
class ISoundClip {
public:
    virtual ~ISoundClip() = default;

    virtual ISoundClip& Play(AudioPlayMode mode = AudioPlayMode::OneShot, float volumeScale = 1) = 0;
    virtual ISoundClip& PlayLooping() = 0;
    virtual void StopLooping() = 0;
    /// Silences the whole source, one-shots too.
    virtual void Stop() = 0;
};

/// Plays one track at a time.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;

    /// A track that is already playing goes on from where it is.
    virtual void Play(MusicType type, float delay = 0) = 0;
    virtual void Stop(MusicType type) = 0;
    virtual bool IsPlaying(MusicType type) const = 0;

    virtual bool Paused() const = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
};

/// A sound's name is its file's in content/audio/effects or loops; an unknown one throws. The service also plays the
/// sound of every clip event "PlaySfx", on any animator.
class IAudioService {
public:
    virtual ~IAudioService() = default;

    /// Dropped while paused.
    virtual void Play(std::string_view name, AudioPlayMode mode = AudioPlayMode::OneShot, float volumeScale = 1) = 0;
    virtual ISoundClip& GetSoundClip(std::string_view name) = 0;
    virtual IMusicPlayer& MusicPlayer() = 0;

    /// The player's two switches, which are saved. What is switched off runs on unheard.
    virtual bool IsSoundOn() const = 0;
    virtual bool IsMusicOn() const = 0;
    virtual void Enable(CarAudioType type) = 0;
    virtual void Disable(CarAudioType type) = 0;

    /// For as long as an advertisement shows.
    virtual bool Paused() const = 0;
    virtual void Pause() = 0;
    virtual void UnPause() = 0;
};

}  // namespace Vantor
