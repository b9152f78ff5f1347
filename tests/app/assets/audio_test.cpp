/*
 * Plays sounds and music through the audio service and judges the outcome by the platform's list
 * of voices, which both the service and its music player feed. The volume switches are checked
 * through the mixer's decibels instead, and through the platform's store. Time passes only when a
 * test runs or steps the driver, so a clip keeps sounding between two calls.
 */
#include "app/assets/audio_service.h"
#include "tests/app/assets/asset_fixture.h"

namespace Vantor {
namespace {

struct Audio : AssetFixture {
    /// The clips that can be heard, oldest first.
    std::string Sounding() {
        std::vector<std::string> names;
        for (const auto& voice : driver.Platform().Audio().Voices()) {
            // A paused voice stays in the list but is not heard. The stem cuts the folder and the
            // ending off a clip's path.
            if (!voice.paused) names.push_back(std::filesystem::path(voice.name).stem().string());
        }
        return Join(names, " ");
    }

    AudioService& audio = services.AudioService();
    MusicPlayer& music = audio.MusicPlayer();
};

TEST_F(Audio, TheSwitchesStartOnAndSurviveARestart) {
    const AudioMixer& mixer = driver.GetRuntime().Audio();
    EXPECT_EQ(mixer.Decibels(AudioGroup::Effects), -5);
    EXPECT_EQ(driver.Platform().Store().GetInt("music_on"), 1);

    audio.Disable(CarAudioType::Sfx);
    // A second service over the same platform plays the part of a restart, and must find sound off
    // and music still on.
    const AudioService restarted(services.Life(), services.GetScene(), services.GetRuntime(), services.Platform());
    EXPECT_FALSE(restarted.IsSoundOn());
    EXPECT_TRUE(restarted.IsMusicOn());
    EXPECT_EQ(mixer.Decibels(AudioGroup::Effects), -80);
    EXPECT_EQ(mixer.Decibels(AudioGroup::Music), -8);
}

TEST_F(Audio, OnlyANormalSoundCutsTheOneBefore) {
    audio.Play("click", AudioPlayMode::Normal);
    audio.Play("coin", AudioPlayMode::OneShot);
    EXPECT_EQ(Sounding(), "click coin");
    // This ends "click", the earlier Normal sound, while the OneShot "coin" goes on.
    audio.Play("honk", AudioPlayMode::Normal);
    EXPECT_EQ(Sounding(), "coin honk");
    EXPECT_EQ(ErrorOf([&] { audio.Play("nothing"); }), "Sound clip: nothing doesn't exists");
}

TEST_F(Audio, ALoopLastsUntilStoppedAndCanAlsoPlayOnce) {
    SoundClip& train = audio.GetSoundClip("train_movement").PlayLooping();
    driver.Run(10);
    EXPECT_EQ(Sounding(), "train_movement");
    train.StopLooping();
    EXPECT_EQ(Sounding(), "");

    audio.Play("train_movement", AudioPlayMode::Normal);
    EXPECT_EQ(Sounding(), "train_movement");
    driver.Run(10);
    EXPECT_EQ(Sounding(), "");
}

TEST_F(Audio, OneTrackPlaysEvenWhenItChangesDuringAnAdvertisement) {
    music.Play(MusicType::Menu);
    // An unchanged voice id shows that asking for the same track again does not start it afresh.
    const VoiceId first = driver.Platform().Audio().Voices().at(0).id;
    music.Play(MusicType::Menu);
    EXPECT_EQ(driver.Platform().Audio().Voices().at(0).id, first);

    // The click and the new track both come during the pause, and only the track is heard
    // afterwards.
    audio.Pause();
    audio.Play("click");
    music.Play(MusicType::Game);
    EXPECT_EQ(Sounding(), "");
    audio.UnPause();
    EXPECT_EQ(Sounding(), "game");
}

TEST_F(Audio, ClipsPlayTheirSounds) {
    driver.GetRuntime().Animators().Add("noisy",
                                        R"({"clips": {"In": {"length": 1, "events": [[0, "PlaySfx", "honk"]]}}})");
    driver.GetScene().Create("Noisy").Add<Animator>()->SetController("noisy");
    driver.Step();
    EXPECT_EQ(Sounding(), "honk");
}

}  // namespace
}  // namespace Vantor
