/*
 * Turns requests to play into voices on the audio device, and keeps their gain and pause up to
 * date. `Play` only sets a delay; `StartIfDue` starts the voice once that has run out and nothing
 * holds the source, either at once or in a later update.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/scene.h"

namespace Engine {

void AudioSource::Members(MemberVisitor& member) {
    member("clip", clip_);
    member("group", group_, {"effects", "music"});
    member("volume", volume_);
    member("loop", loop_);
}

void AudioSource::OnAwake() {
    mixer_ = &GetScene().Service<AudioMixer>();
    mixer_->onChanged_.Subscribe(Life(), [this] { ApplyToVoices(); });
    // Loading ahead makes a bad path throw here and spares the first `Play` the reading.
    if (!clip_.empty()) mixer_->Load(clip_);
}

void AudioSource::SetClip(std::string_view path) {
    if (path == clip_) return;
    // Loaded before anything stops, so if this throws the old clip plays on.
    if (!path.empty()) mixer_->Load(path);
    StopClip();
    clip_ = path;
}

void AudioSource::SetGroup(AudioGroup group) {
    group_ = group;
    ApplyToVoices();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    ApplyToVoices();
}

void AudioSource::Play(float delaySeconds) {
    StopClip();
    SetPaused(false);
    if (!clip_.empty() && !Destroyed()) delay_ = delaySeconds;
    StartIfDue();
}

void AudioSource::PlayOneShot(std::string_view path, float volume) {
    const SoundId sound = mixer_->Load(path).sound;
    // A one-shot asked for during a pause is dropped, not kept for later.
    if (Held() || Destroyed()) return;
    // Finished voices are cleared out here, which keeps the list from growing with every shot.
    std::erase_if(oneShots_, [this](const OneShot& shot) { return !mixer_->device_.IsActive(shot.voice); });
    oneShots_.push_back({mixer_->device_.Play(sound, volume * mixer_->Gain(group_), false), volume});
}

void AudioSource::OnUpdate(float /*deltaTime*/) {
    if (delay_ && !Held()) *delay_ -= GetScene().Time().UnscaledDelta();
    StartIfDue();
}

void AudioSource::StartIfDue() {
    if (!delay_ || *delay_ > 0 || Held()) return;
    delay_.reset();
    voice_ = mixer_->device_.Play(mixer_->Load(clip_).sound, volume_ * mixer_->Gain(group_), loop_);
}

void AudioSource::StopClip() {
    delay_.reset();
    // Forgetting the voice keeps later gain and pause changes away from it.
    mixer_->device_.Stop(std::exchange(voice_, VoiceId::None));
}

void AudioSource::Stop() {
    StopClip();
    for (const OneShot& shot : oneShots_) mixer_->device_.Stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return delay_ || mixer_->device_.IsActive(voice_);
}

void AudioSource::SetPaused(bool paused) {
    paused_ = paused;
    ApplyToVoices();
}

void AudioSource::ApplyToVoices() {
    // Settings can arrive before `OnAwake` has found the mixer.
    if (!mixer_) return;
    const auto refresh = [this](VoiceId voice, float volume) {
        mixer_->device_.SetGain(voice, volume * mixer_->Gain(group_));
        mixer_->device_.SetPaused(voice, Held());
    };
    refresh(voice_, volume_);
    for (const auto& [voice, volume] : oneShots_) refresh(voice, volume);
}

}  // namespace Engine
