/*
 * Loads an effect and a piece of music from the content folder and checks which voices stay active
 * as others are started, stopped and paused.
 */
#include "engine/platform/desktop/sdl_audio_device.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/primitives.h"
#include "shared/storage/files.h"
#include "tests/support/folders.h"

namespace Engine {
namespace {

TEST(SdlAudioDevice, MixesEffectsOverOnePieceOfMusic) {
    // Has to be set before the device is opened; the dummy driver needs no sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = SdlAudioDevice::Open();
    ASSERT_TRUE(device);
    const auto load = [&](const char* name) {
        return device->Load(name, ReadFile(Testing::SourceFolder() / "content/audio" / name));
    };
    const SoundId click = load("effects/click.ogg");
    const SoundId music = load("music/menu.ogg");

    const VoiceId first = device->Play(music, 1, true);
    // Both clicks loop, so neither can end by itself before the checks.
    const VoiceId effect = device->Play(click, 1, true);
    const VoiceId other = device->Play(click, 1, true);
    const VoiceId second = device->Play(music, 1, true);
    // The second piece has been started by now, and stopping the first voice must leave it
    // playing.
    device->Stop(first);
    device->Stop(other);
    device->SetPaused(effect, true);
    EXPECT_FALSE(device->IsActive(first));
    EXPECT_FALSE(device->IsActive(other));
    EXPECT_TRUE(device->IsActive(second));
    EXPECT_TRUE(device->IsActive(effect));
    EXPECT_THROW(device->Load("noise", "OggS and nothing more"), std::runtime_error);
}

}  // namespace
}  // namespace Engine
