#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/assets/audio_service.h"

namespace Vantor {

/// Plays every clip that it is given, in turn, and at least `spacing` seconds apart.
class SoundQueuePlayer {
public:
    explicit SoundQueuePlayer(float spacing) : spacing_(spacing) {}

    void Add(std::string sound) { queue_.push_back(std::move(sound)); }
    /// Clips that fall due in one frame join the queue last first.
    void AddDelayed(std::string sound, float delay) { delayedSounds_.push_back({delay, std::move(sound)}); }
    void Update(AudioService& audio, float deltaTime);

private:
    struct DelayedSound {
        float delay = 0;
        std::string sound;
    };

    float spacing_;
    float queueDelay_ = 0;
    std::deque<std::string> queue_;
    std::vector<DelayedSound> delayedSounds_;
};

/// Turns any number of requests into one clip, and then rests for `cooldown` seconds.
class SingleSoundPlayer {
public:
    SingleSoundPlayer(std::string_view sound, float cooldown) : sound_(sound), cooldown_(cooldown) {}

    void Play() { shouldPlay_ = true; }
    void Update(AudioService& audio, float deltaTime);
    /// Drops a request that is waiting for the rest to end.
    void Refresh() { shouldPlay_ = shouldPlay_ && delay_ <= 0; }

private:
    std::string_view sound_;
    float cooldown_;
    float delay_ = 0;
    bool shouldPlay_ = false;
};

}  // namespace Vantor
