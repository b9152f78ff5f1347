/*
 * Drives the settings ring in a running game by taps and keys and reads the results from the audio
 * service and the shown nodes. After a tap on the gear the tests wait 0.4 s before they use the
 * ring, so that it has opened.
 */
#include <gtest/gtest.h>

#include "app/assets/audio_service.h"
#include "tests/journeys/hud/hud_game.h"

namespace Vantor {
namespace {

constexpr char kGear[] = "SettingsButton/Gear";

TEST(SettingsRing, SwitchesSoundAndMusic) {
    HudGame game;
    game.Start();
    game.Tap(kGear);
    game.Run(0.4F);
    game.Tap("MusicButton");
    game.Run(0.3F);
    EXPECT_FALSE(game.ApplicationServices().AudioService().IsMusicOn());
    EXPECT_TRUE(game.ApplicationServices().AudioService().IsSoundOn());
    EXPECT_TRUE(game.Shows("MusicButton/Icon", "UI/IconMusicOff"));
    game.Screenshot("ring");

    // The second tap on the music button must undo the first, while the sound button leaves music
    // alone: each switch is checked against the other.
    game.Tap("MusicButton");
    game.Tap("SoundButton");
    EXPECT_TRUE(game.ApplicationServices().AudioService().IsMusicOn());
    EXPECT_FALSE(game.ApplicationServices().AudioService().IsSoundOn());
}

TEST(SettingsRing, ClosesWithoutPlayingAMove) {
    HudGame game;
    const IGame& level = game.Start();
    // The lambdas hold `game` by reference and run in the loop below, one per opening of the ring.
    const std::function<void()> waysToClose[] = {
        [&] { game.Tap(kGear); },
        [&] { game.Press(Key::Escape); },
        [&] { game.TapAt(game.ScreenPointOfCell(kLane)); },
        [&] {  // and then at once on everything, while it closes
            // This tap starts the closing. The inputs after it arrive in the same moment, so the
            // checks after `close()` fail if one of them opens the ring again or leaves something
            // over the level.
            game.Tap(kGear);
            game.Press(Key::Escape);
            game.TapAt(game.ScreenPointOf(game.At(kGear)));
            game.TapAt(game.ScreenPointOf(game.At("ExitButton")));
        },
    };
    for (const auto& close : waysToClose) {
        game.Tap(kGear);
        game.Run(0.4F);
        ASSERT_TRUE(game.IsShown("SettingsRing"));
        close();
        game.Run(0.5F);
        EXPECT_FALSE(game.IsShown("SettingsRing") || game.IsShown("Blend"));
        EXPECT_TRUE(game.TakesTaps());
    }
    // One of the ways taps a lane's cell. Zero moves after the whole loop shows that this tap
    // closed the ring without also sending a car.
    EXPECT_EQ(level.History().MovesUsed(), 0);

    // The same cell does play a move once the ring is closed, and while that move runs the gear
    // must not open the ring.
    game.TapCell(kLane);
    game.Tap(kGear);
    EXPECT_FALSE(game.IsShown("SettingsRing")) << "during a move";
}

}  // namespace
}  // namespace Vantor
