/*
 * Plays sounds through an AudioSource on the silent device and reads the outcome from the device's
 * list of voices, held by reference so that it shows each change.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/runtime/test_driver.h"
#include "tests/support/folders.h"

namespace Engine {
namespace {

struct AudioSourceTest : testing::Test {
    TestDriver driver{{.resourceFolder = Testing::SourceFolder() / "content"}};
    AudioMixer& mixer = driver.GetRuntime().Audio();
    const std::vector<SilentAudioDevice::Voice>& voices = driver.Platform().Audio().Voices();
    Node node = driver.GetScene().Create("Player");
    Ref<AudioSource> source = node.Add<AudioSource>();
};

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheirGroupsGain) {
    source->PlayOneShot("effects/click", 0.5f);
    source->PlayOneShot("effects/click");
    mixer.SetDecibels(AudioGroup::Music, -80);
    // -20 dB is a factor of 0.1, so the shot played at 0.5 ends at 0.05, although the level was
    // set after it began.
    mixer.SetDecibels(AudioGroup::Effects, -20);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].gain, 0.05f);
    source->SetGroup(AudioGroup::Music);
    EXPECT_EQ(voices[1].gain, 0);

    driver.Run(mixer.Load("effects/click").seconds + 0.05f);
    EXPECT_TRUE(voices.empty());
    EXPECT_THROW(source->PlayOneShot("effects/absent"), std::exception);
}

TEST_F(AudioSourceTest, ADelayRunsOnRealTimeButNotWhilePaused) {
    // With time scaled to 0, the delay can only run out on real time. The paused second does not
    // count: 0.4 s after resuming is short of the 0.5 s delay, and 0.6 s is past it.
    driver.GetRuntime().Time().SetScale(0);
    source->SetClip("music/menu");
    source->SetLoop(true);
    source->Play(0.5f);
    source->Pause();
    driver.Run(1);
    EXPECT_TRUE(source->IsPlaying());
    source->Resume();
    driver.Run(0.4f);
    EXPECT_TRUE(voices.empty());
    driver.Run(0.2f);
    ASSERT_EQ(voices.size(), 1u);

    mixer.SetPaused(true);
    EXPECT_TRUE(voices[0].paused);
    node.Destroy();
    EXPECT_TRUE(voices.empty());
}

}  // namespace
}  // namespace Engine
