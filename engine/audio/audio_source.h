#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays one clip, and any number of one-shots over it. Clips are named as for `AudioMixer::Load`.
/// It runs on real time, and falls silent when its node is deactivated or destroyed.
class AudioSource : public Component {
public:
    /// Another clip, or none, ends the one that is playing. One-shots go on.
    void SetClip(std::string_view path);
    void SetGroup(AudioGroup group);
    void SetVolume(float volume);
    /// Holds from the next Play.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    /// From the start; silent without a clip. Lifts a pause.
    void Play(float delaySeconds = 0);
    /// At `volume`, whatever the source's own volume is.
    void PlayOneShot(std::string_view path, float volume = 1);
    /// One-shots too.
    void Stop();
    /// A delay stands still meanwhile.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// The clip is sounding or waiting out its delay, also while paused.
    bool IsPlaying() const;

    /// clip, group, volume, loop
    void Members(MemberVisitor& member) override;
    void OnMembersChanged() override { ApplyToVoices(); }

private:
    struct OneShot {
        VoiceId voice;
        float volume;
    };

    void OnAwake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void OnUpdate(float deltaTime) override;

    bool Held() const { return paused_ || mixer_->Paused(); }
    void StartIfDue();
    void StopClip();
    void SetPaused(bool paused);
    void ApplyToVoices();

    AudioMixer* mixer_ = nullptr;
    std::string clip_;
    AudioGroup group_ = AudioGroup::Effects;
    float volume_ = 1;
    bool loop_ = false;
    bool paused_ = false;
    std::optional<float> delay_;
    VoiceId voice_ = VoiceId::None;
    std::vector<OneShot> oneShots_;
};

}  // namespace Engine
