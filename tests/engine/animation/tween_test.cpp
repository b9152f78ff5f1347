/*
 * Runs tweens on one node and checks where the node is, which callbacks fire in what order, and
 * when handles and waiters learn of the end. Pass feeds the tweens a frame of any length directly,
 * while driver.Step and driver.Run let the test driver make the frames. Callbacks from Note append
 * to notes, which is then compared with the expected order.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include "engine/runtime/test_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/log_capture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct TweenTest : testing::Test {
    void Pass(float seconds) { tweens.Update(seconds); }
    float X() const { return node.Position().x; }
    std::function<void()> Note(std::string word) {
        return [this, word] { notes.push_back(word); };
    }

    TestDriver driver;
    Tweens& tweens = driver.GetRuntime().GetTweens();
    Node node = driver.GetScene().Create("Coin");
    std::vector<std::string> notes;
    Lifetime lifetime;
};

TEST_F(TweenTest, StepsFollowJoinAndBeginFromWhatTheyFind) {
    node.SetPosition(Vec3(0, 0, -3));
    node.Add<Image>();
    const auto group = node.Add<CanvasGroup>();
    // The fade lasts until 2 s, so the relative MoveX begins there, from x = 10; at 2.5 s it is
    // halfway to 20, which is 15. At puts "early" at 0.25 s although it is chained last.
    Tween(lifetime, node)
        .Move(Vec2(10, 4), 1, Ease::Linear)
        .With()
        .Fade(0, 2, Ease::Linear)
        .Call(Note("faded"))
        .MoveX(10, 1, Ease::Linear)
        .Relative()
        .At(0.25f)
        .Call(Note("early"))
        .OnComplete(Note("done"));
    Pass(0.5f);
    EXPECT_EQ(node.Position(), Vec3(5, 2, -3));
    EXPECT_EQ(group->Alpha(), 0.75f);
    Pass(2);
    EXPECT_EQ(X(), 15);
    Pass(100);
    EXPECT_EQ(X(), 20);
    EXPECT_THAT(notes, ElementsAre("early", "faded", "done"));
    EXPECT_FALSE(tweens.IsTweening(node));
}

TEST_F(TweenTest, LoopsKeepTimeAcrossLongFrames) {
    // A cycle lasts 1 s, and a single long update runs past its end. At 0.125 s into the second
    // cycle, Restart is at 4 * 0.25 = 1, and Incremental, which shifts each step by that step's
    // own change of 4, is at 4 + 1 = 5 on its way to 12. Yoyo, 0.25 s into the way back, is
    // halfway from 8 to 4.
    const struct {
        Loop loop;
        float midway;
        float end;
    } cases[] = {{Loop::Restart, 1, 8}, {Loop::Yoyo, 6, 0}, {Loop::Incremental, 5, 12}};
    for (const auto& c : cases) {
        node.SetPosition(Vec2(0));
        const Tween tween =
            Tween(lifetime, node).MoveX(4, 0.5f, Ease::Linear).MoveX(8, 0.5f, Ease::Linear).Loops(2, c.loop);
        Pass(c.loop == Loop::Yoyo ? 1.25f : 1.125f);
        EXPECT_FLOAT_EQ(X(), c.midway);
        tween.Complete();
        EXPECT_FLOAT_EQ(X(), c.end);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndsOnTheFrameThatItsDurationNames) {
    const Tween tween = Tween(lifetime, node).MoveAlong({{1, 1, 0}, {2, 0, 0}}, 0.2f, Ease::Linear);
    // This one takes no time and repeats forever, so an update must not try to use up its repeats
    // in one go.
    Tween(lifetime, node).Call([] {}).Loops(Tween::kForever);
    driver.Step(6);
    EXPECT_NEAR(node.Position().y, 1, 1e-3f);
    driver.Step(5);
    EXPECT_TRUE(tween.IsActive());
    driver.Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(node.Position(), Vec3(2, 0, 0));
}

TEST_F(TweenTest, AWaiterGoesOnUnlessTheLifetimeEnded) {
    const struct {
        const char* name;
        std::function<void(Tween, Node, Lifetime&)> interrupt;
        bool callsBack;
        bool resumes;
    } cases[] = {
        {"left alone", [](Tween, Node, Lifetime&) {}, true, true},
        {"killed", [](Tween tween, Node, Lifetime&) { tween.Kill(); }, false, true},
        {"killed by node", [&](Tween, Node target, Lifetime&) { tweens.Kill(target); }, false, true},
        {"node destroyed", [](Tween, Node target, Lifetime&) { target.Destroy(); }, false, true},
        {"lifetime ended", [](Tween, Node, Lifetime& own) { own.End(); }, false, false},
    };
    for (const auto& c : cases) {
        // From inside the tween's own callback, which is the hardest place.
        notes.clear();
        Lifetime own;
        const Node target = node.AddChild("Target");
        const Tween tween(own, target);
        tween.Wait(0.1f).Call([&, tween] { c.interrupt(tween, target, own); }).Scale(2, 0.1f).OnComplete(Note("done"));
        // The tween is a parameter because captures would die with the temporary lambda while the
        // coroutine is suspended. The waiter gets the fixture's lifetime, so ending own ends the
        // tween's lifetime but not the waiter's.
        const Task<> waiter = [](LifetimeRef, Tween awaited) -> Task<> { co_await awaited; }(lifetime, tween);
        driver.Run(0.3f);
        EXPECT_EQ(notes.size(), c.callsBack ? 1u : 0u) << c.name;
        EXPECT_EQ(waiter.IsCompleted(), c.resumes) << c.name;
        tween.Complete();
        tween.Restart();
        EXPECT_EQ(tweens.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, RestartingFromItsCompletionKeepsItGoing) {
    int rounds = 0;
    const Tween tween = Tween(lifetime, node).MoveX(1, 1);
    tween.OnComplete([&] {
        if (++rounds < 3) tween.Restart();
    });
    // One task spans all three rounds: the restart happens inside the completion callback, so the
    // task stays pending until a round ends without one.
    const Task<> task = tween.Finished();
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(task.IsPending());
        Pass(1);
    }
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TweenTest, AFailingCallbackIsReportedAndStopsNothing) {
    Testing::LogCapture log;
    Tween(lifetime, node).Call([] { throw std::runtime_error("broken"); }).MoveX(1, 0).OnComplete(Note("done"));
    // Even an update of zero seconds runs the steps that take no time, up to completion.
    Pass(0);
    EXPECT_THAT(driver.Errors(), ElementsAre("broken"));
    EXPECT_THAT(notes, ElementsAre("done"));
    EXPECT_EQ(X(), 1);
}

}  // namespace
}  // namespace Engine
