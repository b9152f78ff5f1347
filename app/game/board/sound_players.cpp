/*
 * Both players count their wait down in Update and start at most one clip per call. Requests that
 * come faster pile up in the queue player, but merge into a single flag in the other.
 */
#include "app/game/board/sound_players.h"

namespace Vantor {

void SoundQueuePlayer::Update(AudioService& audio, float deltaTime) {
    for (auto delayed = delayedSounds_.rbegin(); delayed != delayedSounds_.rend(); ++delayed) {
        delayed->delay -= deltaTime;
        if (delayed->delay < 0) Add(delayed->sound);
    }
    // The same test as in the loop above, so a sound leaves this list in the very update that
    // queued it and cannot be queued twice.
    std::erase_if(delayedSounds_, [](const DelayedSound& delayed) { return delayed.delay < 0; });

    if (queueDelay_ >= 0) queueDelay_ -= deltaTime;
    if (queueDelay_ > 0 || queue_.empty()) return;
    const std::string sound = std::move(queue_.front());
    queue_.pop_front();
    queueDelay_ = spacing_;
    audio.Play(sound);
}

void SingleSoundPlayer::Update(AudioService& audio, float deltaTime) {
    if (delay_ >= 0) delay_ -= deltaTime;
    if (delay_ > 0 || !shouldPlay_) return;
    shouldPlay_ = false;
    delay_ = cooldown_;
    audio.Play(sound_);
}

}  // namespace Vantor
