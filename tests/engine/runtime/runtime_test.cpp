/*
 * Steps the engine frame by frame and checks what happens within a frame and between two: the
 * order of callbacks, the two clocks, scene changes, closing the window, and how long the loop may
 * sleep when nothing moves. The tests queue updates, tweens, jobs or input, tie the callbacks to a
 * lifetime, and then let the driver run frames in which they take effect.
 */
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/engine/stage.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Frames = Stage;

TEST_F(Frames, AFailingCallbackStopsNeitherTheOthersNorTheFrame) {
    std::vector<std::string> ran;
    // Registered first and expected last, while the jobs are registered last and expected first:
    // the phases of the frame set the order, not the registration.
    runtime.EachEndOfFrame(lifetime, [&](float) { ran.emplace_back("end"); });
    runtime.EachUpdate(lifetime, [](float) { throw std::runtime_error("update broke"); });
    runtime.EachUpdate(lifetime, [&](float) { ran.emplace_back("update"); });
    Tween(lifetime, canvas).Call([&] { ran.emplace_back("tween"); });
    driver.Platform().Jobs().Run(lifetime, [] {}, [](std::exception_ptr) { throw std::runtime_error("job broke"); });
    driver.Platform().Jobs().Run(lifetime, [] {}, [&](std::exception_ptr) { ran.emplace_back("job"); });

    // The errors are held back until the frame is through and then thrown as one, joined in the
    // order in which they came up.
    EXPECT_THAT([&] { driver.Step(); }, ThrowsMessage<std::runtime_error>(HasSubstr("job broke; update broke")));
    EXPECT_THAT(ran, ElementsAre("job", "update", "tween", "end"));
}

TEST_F(Frames, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    FrameTime& time = runtime.Time();
    time.SetScale(0.5f);
    driver.Run(1);
    time.SetScale(0);
    driver.Run(1);
    // One second at half speed gives 0.5 and one at scale 0 adds nothing, while real time counts
    // both seconds.
    EXPECT_NEAR(time.Now(), 0.5, 1e-4);
    EXPECT_NEAR(time.RealTimeSinceStart(), 2, 1e-4);
    EXPECT_THROW(time.SetScale(-1), std::invalid_argument);
}

TEST_F(Frames, AClickCanRestartTheWholeScene) {
    struct Game : ISceneOwner {
        Game(Runtime& runtime, std::vector<std::string>& story) : story(story) {
            node = runtime.Templates().Instantiate("Restart", CreateScreenCanvas(runtime.GetScene(), "Screen"));
            // Bound to the life of the scene, like the tween below, so neither outlives the nodes
            // and the game it refers to.
            node.Get<Button>()->OnClick().Subscribe(runtime.SceneLife(), [&] {
                // The change is only requested here. The old game must survive the rest of its own
                // click handler, which is why "asked" comes before "ended".
                runtime.LoadScene("Game");
                story.emplace_back("asked");
            });
            Tween(runtime.SceneLife(), node).Rotate(360, 1).Loops(Tween::kForever);
            story.emplace_back("made");
        }
        // The node still converts to true only if the owner is destroyed before the nodes of its
        // scene.
        ~Game() override { story.emplace_back(node ? "ended before its nodes" : "ended too late"); }

        std::vector<std::string>& story;
        Node node;
    };
    std::vector<std::string> story;
    runtime.Templates().Add("Restart", R"({"Button": {}})");
    runtime.AddScene("Game", [&](Runtime& engine) { return std::make_unique<Game>(engine, story); });
    // A scene may go without an owner, so its factory may return null.
    runtime.AddScene("Nothing", [](Runtime&) { return nullptr; });
    runtime.LoadScene("Game");
    const Node first = driver.WaitFor("Restart");
    driver.Tap("Restart");
    driver.Step();

    EXPECT_THAT(story, ElementsAre("made", "asked", "ended before its nodes", "made"));
    // The fixture's canvas belonged to the scene that was replaced, so it is gone as well and
    // can't be used from here on.
    EXPECT_FALSE(first || canvas);
    EXPECT_TRUE(driver.CanTap(driver.At("Restart")));
    // Only the new game's endless tween is left; the old one ended with its scene.
    EXPECT_EQ(runtime.GetTweens().ActiveCount(), 1u);
    // The game writes to the local story when it ends, and the runtime outlives this function, so
    // the last game has to be ended here, with a step to carry it out.
    runtime.LoadScene("Nothing");
    driver.Step();
}

TEST_F(Frames, TheCloseButtonAsksTheGameFirstIfItListens) {
    auto listening = runtime.OnQuitRequested().Subscribe(lifetime, [] {});
    for (const bool closed : {false, true}) {
        driver.Platform().Window().Post({.type = InputEvent::Type::Quit});
        driver.Step();
        EXPECT_EQ(driver.Platform().Window().IsClosed(), closed);
        // Leaves the second round without a listener, where the same event closes the window.
        listening.Cancel();
    }
}

TEST_F(Frames, NothingMovesInTheFrameThatClosesTheWindow) {
    int moved = 0;
    runtime.EachUpdate(lifetime, [&](float) { ++moved; });
    Tween(lifetime, canvas).Call([&] { ++moved; });
    // Both callbacks would run in an ordinary frame; the event must be handled before either gets
    // its turn.
    driver.Platform().Window().Post({.type = InputEvent::Type::Quit});
    driver.Step();
    EXPECT_TRUE(driver.Platform().Window().IsClosed());
    EXPECT_EQ(moved, 0);
}

/// Frames shown, and whether the next was asked for at once.
using Shown = std::pair<int64_t, bool>;

struct Presents : Stage {
    Presents() { driver.Platform().Window().SetVisible(true); }

    /// How many of the next frames are shown, and whether the last of them asked for the next at once.
    Shown Run(int frames) {
        // The counter runs on from earlier frames, so only the difference tells about these.
        const int64_t before = runtime.Presents();
        driver.Step(frames);
        return {runtime.Presents() - before, runtime.SecondsUntilNextFrame() == 0};
    }

    // Initialised after Stage, whose canvas it needs, and still undrawn when a test begins, so the
    // first run includes its first picture.
    Node box = Make(R"({"size": 40, "Image": {}})");
};

TEST_F(Presents, AStillScreenShowsNothingAndWaitsForInput) {
    EXPECT_EQ(Run(3), Shown(1, false));
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), Runtime::kLongestWait);

    box.Require<Image>()->SetColor(Color::Hex(0xff0000));
    EXPECT_EQ(Run(3), Shown(1, false));
    driver.Pointer(InputEvent::Type::PointerDown, kMiddle);  // a finger that rests may become a long press
    EXPECT_EQ(Run(3), Shown(0, true));
    driver.Pointer(InputEvent::Type::PointerUp, kMiddle);
    EXPECT_EQ(Run(3), Shown(0, false));

    // From here on unchanged frames are shown too, three out of three.
    runtime.SetPresentEveryFrame(true);
    EXPECT_EQ(Run(3).first, 3);
}

TEST_F(Presents, WhatMovesKeepsTheFramesComingAndAWaitAsksForItsEnd) {
    driver.Platform().Clock().SetFrameSeconds(0.1F);
    // At 0.1 seconds a frame, two frames leave 0.1 of the first wait. The move lasts from 0.3 to
    // 0.8, about five frames, and the second wait ends at 1.8, within the twelve frames run last.
    Tween(lifetime, box).Wait(0.3f).Move(Vec3(1, 0, 0), 0.5f).Wait(1);
    EXPECT_EQ(Run(2), Shown(1, false));  // the first picture, then the wait
    EXPECT_NEAR(runtime.SecondsUntilNextFrame(), 0.1, 1e-4);
    EXPECT_GE(Run(6).first, 4);
    EXPECT_EQ(Run(1), Shown(0, false));  // in the second wait, which lasts longer than the loop may sleep
    EXPECT_EQ(runtime.SecondsUntilNextFrame(), Runtime::kLongestWait);
    EXPECT_EQ(Run(12), Shown(0, false));

    // One who hears of each frame, a call to come or a tween played backwards waits for no wait to end.
    const Tween heard = Tween(lifetime, box).Wait(1).OnUpdate([] {});
    EXPECT_EQ(Run(1), Shown(0, true));
    heard.Kill();
    // The way there takes 1.2 seconds, so 14 frames end 0.2 seconds into the way back, inside the
    // wait.
    const Tween backwards = Tween(lifetime, box).Move(Vec3(2, 0, 0), 0.2f).Wait(1).Loops(2, Loop::Yoyo);
    EXPECT_EQ(Run(14).second, true);  // back through the wait, towards the move at its start
    backwards.Kill();
    // After one frame the call is still 0.1 seconds off, and the loop may sleep that long.
    const Tween call = Tween(lifetime, box).Wait(0.2f).Call([] {});
    EXPECT_EQ(Run(1), Shown(0, false));
    EXPECT_NEAR(runtime.SecondsUntilNextFrame(), 0.1, 1e-4);
    call.Kill();

    runtime.EachUpdate(lifetime, [this](float) { runtime.Time().RequestFrameWithin(0.1); });
    EXPECT_EQ(Run(1), Shown(0, false));
    EXPECT_FLOAT_EQ(runtime.SecondsUntilNextFrame(), 0.1);

    bool asked = false;
    runtime.EachUpdate(lifetime, [&](float) {
        // The job is started in the first update only; one in each frame would keep the loop awake
        // for good.
        if (!std::exchange(asked, true)) driver.Platform().Jobs().Run(lifetime, [] {}, [](std::exception_ptr) {});
    });
    EXPECT_EQ(Run(1), Shown(0, true));  // its result comes in the next frame
    EXPECT_EQ(Run(1), Shown(0, false));
}

TEST_F(Frames, TheDriverSaysWhyItCannotTap) {
    // Dimmer is written after Under and is larger, so it covers the button. Away lies 900 to the
    // right of the middle of a screen 400 wide.
    Make(R"({"/Under": {"size": 50, "Button": {}}, "/Dimmer": {"size": 80, "Image": {}},
             "/Away": {"size": 50, "pos": [900, 0], "Button": {}}, "/Off": {"size": 50, "pos": [0, 99], "Button": false}})");
    const std::pair<const char*, const char*> cases[] = {
        {"Under", "Dimmer' is in the way"}, {"Away", "off the screen"}, {"Off", "switched off"}, {"Nope", "not shown"}};
    for (const auto& [path, reason] : cases) {
        EXPECT_THAT([&] { driver.Tap(path, 2); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace Engine
