/*
 * Keeps one looping source for each music type and stops the others when a track is started. The
 * pause state is remembered apart from the sources, so that it also holds for a track started
 * during a pause.
 */
#include "app/assets/music_player.h"

namespace Vantor {

namespace {

constexpr std::array kTracks{"music/menu", "music/game", "music/happy"};  // by MusicType

}  // namespace

MusicPlayer::MusicPlayer(Node root) {
    for (Ref<AudioSource>& source : sources_) {
        source = root.AddChild("MusicPlayer").Add<AudioSource>();
        source->SetGroup(AudioGroup::Music);
        source->SetLoop(true);
    }
}

void MusicPlayer::Play(MusicType type, float delay) {
    AudioSource& wanted = SourceOf(type);
    for (const Ref<AudioSource>& source : sources_) {
        if (source.Get() != &wanted) source->Stop();
    }
    // Leaves before SetClip, so a running track isn't started over.
    if (wanted.IsPlaying()) return;
    wanted.SetClip(kTracks.at(static_cast<std::size_t>(type)));  // read when first needed, to keep start-up short
    wanted.Play(delay);
    // Held until UnPause resumes the sources.
    if (paused_) wanted.Pause();
}

void MusicPlayer::Pause() {
    paused_ = true;
    for (const Ref<AudioSource>& source : sources_) source->Pause();
}

void MusicPlayer::UnPause() {
    paused_ = false;
    for (const Ref<AudioSource>& source : sources_) source->Resume();
}

}  // namespace Vantor
