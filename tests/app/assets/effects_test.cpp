/*
 * Plays effects from small controllers written as JSON and checks when they show, when their
 * callbacks and tasks end, and what becomes of their instances. The board and the hud hand out
 * builders, which take a position, a parent or a callback and are then started by Delay,
 * PlayAnimation or PlayAnimationAsync. An effect ends by itself, through its builder, through
 * Clear on the board, or with the node that it hangs on. The last two tests go below the builders,
 * to the component and the player that wait for clips.
 */
#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/contracts/i_view_animation_service.h"
#include "app/assets/effects/async_animation_player.h"
#include "app/assets/effects/fx_component.h"
#include "app/foundation/rx_service.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "tests/app/assets/asset_fixture.h"

namespace Vantor {
namespace {

struct Effects : AssetFixture {
    Effects() {
        AddEffect("DriveSmoke/DriveSmoke", R"({"clips": {"DriveSmoke": {"length": 2, "events": [[0.1, "Puff"]]}}})");
        // The cloud appears for half a second and then idles in a loop. The triggers "nod" and
        // "doze" lead to Nod and back to the idle clip, and "remove" leads to the closing clip.
        AddEffect("SleepCloud/SleepCloud",
                  R"({"when": {"remove": "SleepCloud_End"}, "on": {"nod": "Nod", "doze": "SleepCloud_Idle"},
            "clips": {"SleepCloud_Start": {"length": 0.5, "next": "SleepCloud_Idle"},
                      "SleepCloud_Idle": {"length": 1, "loop": true}, "Nod": {"length": 1}, "SleepCloud_End": {"length": 0.5}}})");
    }

    void AddEffect(const std::string& path, std::string controller,
                   std::string_view parts = R"("SpriteRenderer": {})") {
        driver.GetRuntime().Animators().Add("test/" + path, std::move(controller));
        // The template must name its controller with the same "test/" prefix under which it was
        // added above.
        AddTemplate(path, fmt::format(R"({{"Animator": "test/{}", {}}})", path, parts));
    }

    int Pooled(std::string_view path) { return services.PrefabService().GetPoolCount(path); }

    /// Runs until the task completes.
    template <class T>
    double SecondsOf(const Task<T>& task) {
        // Time is read from the scene's clock, so the result counts simulated seconds and not how
        // long the test takes.
        const double start = driver.GetScene().Time().Now();
        driver.WaitUntil([&] { return task.IsCompleted(); });
        return driver.GetScene().Time().Now() - start;
    }

    // The tolerance for measured times, as a task is only seen to complete between frames.
    static constexpr double kFrames = 0.05;
    ICarAnimationService& board = services.CarAnimationService();
    IViewAnimationService& hud = services.ViewAnimationService();
    Node car = driver.GetScene().Create("Car");
};

TEST_F(Effects, ADelayedEffectPlaysCallsBackAndIsPooled) {
    std::optional<Vec2> endedAt;
    board.GetDriveSmokeAnimation()
        ->SetPosition({1, 2, 0})
        .SetRotation(90)
        .Done(life, [&](Vec2 at) { endedAt = at; })
        .Delay(0.35F);
    // The checks fall at 0.3, 0.4, 2.2 and 2.3 seconds. The smoke starts at 0.35, and an effect
    // counts as ended after 95% of its clip, so the end comes at 0.35 + 1.9 = 2.25.
    driver.Run(0.3F);
    EXPECT_FALSE(driver.IsShown("DriveSmoke"));
    driver.Run(0.1F);
    EXPECT_EQ(driver.At("DriveSmoke").Rotation(), 90);
    driver.Run(1.8F);
    EXPECT_FALSE(endedAt);
    driver.Run(0.1F);
    EXPECT_EQ(endedAt, Vec2(1, 2));
    EXPECT_EQ(Pooled("DriveSmoke/DriveSmoke"), 1);
}

TEST_F(Effects, WhatIsDisposedNeverPlaysOrCallsBack) {
    board.GetDriveSmokeAnimation()->Delay(0.1F).Dispose();
    driver.Run(0.2F);
    EXPECT_FALSE(driver.IsShown("DriveSmoke"));

    // Three effects are under way when the board is cleared: one still in its delay, one with a
    // callback and one awaited. Only the two that had started leave an instance in the pool.
    board.GetDriveSmokeAnimation()->Delay(0.1F);
    board.GetDriveSmokeAnimation()->Done(life, [] { FAIL(); }).PlayAnimation();
    const Task<Node> awaited = board.GetDriveSmokeAnimation()->PlayAnimationAsync();
    board.Clear();
    driver.Run(3);
    EXPECT_TRUE(awaited.IsCancelled());
    EXPECT_EQ(Pooled("DriveSmoke/DriveSmoke"), 2);
}

TEST_F(Effects, AStatusIdlesUntilItIsFinished) {
    car.SetPosition(Vec3(1, 2, -0.1F));
    const AnimationBuilderPtr sleep = board.GetSleepAnimation();
    const Task<Node> started = sleep->SetGameObject(car, 1.2F).PlayAnimationAsync();
    // Again 95% of a clip: 0.475 of the half second for appearing and closing, and 0.95 of the one
    // second for the nod.
    EXPECT_NEAR(SecondsOf(started), 0.475, kFrames);
    const Node cloud = started.Result();
    // The cloud sits 0.6 above the car and 0.5 lower in z.
    EXPECT_CLOSE(cloud.Position(), Vec3(1, 2.6F, -0.6F));

    driver.Run(3);
    EXPECT_NEAR(SecondsOf(sleep->SetTriggerAsync("nod")), 0.95, kFrames);
    EXPECT_NEAR(SecondsOf(sleep->FinishAsync()), 0.475, kFrames);
    EXPECT_TRUE(cloud.ActiveSelf());
}

TEST_F(Effects, AStatusRemovedWhileItAppearsLeavesNobodyWaiting) {
    const AnimationBuilderPtr sleep = board.GetSleepAnimation();
    const Task<Node> started = sleep->PlayAnimationAsync();
    driver.Run(0.1F);
    // The finish comes 0.1 seconds into the opening clip, so that clip never reaches the end that
    // the first task was waiting for.
    SecondsOf(sleep->FinishAsync());
    EXPECT_TRUE(started.IsCompleted());
}

TEST_F(Effects, AnInstanceIsReusedAsGoodAsNew) {
    const AnimationBuilderPtr first = board.GetDriveSmokeAnimation();
    first->PlayAnimation();
    const Node smoke = driver.At("DriveSmoke");
    first->ChangeLayer(SortingLayer::Tutorial);
    board.Pause();
    // Finishing gives the smoke back while it is paused and on another layer, and neither may show
    // at its next use.
    first->Finish();

    const Task<Node> second = board.GetDriveSmokeAnimation()->PlayAnimationAsync();
    // The first builder has lost its instance, so these calls must not reach the second effect. A
    // pause that did would keep the wait below from ending.
    first->ChangeLayer(SortingLayer::Transitions);
    first->Pause();
    EXPECT_TRUE(first->FinishAsync().IsCompleted());
    SecondsOf(second);
    EXPECT_EQ(second.Result(), smoke);
    EXPECT_EQ(smoke.Get<SpriteRenderer>()->Layer(), SortingLayer::Default);
}

TEST_F(Effects, ThePoliceLightEndsByItselfOrWithItsCar) {
    AddEffect("BoosterCleanLine/CleanLineBoost_Signal", R"({"clips": {"CleanLineBoost_Signal_End": {"length": 0.2}}})");
    SecondsOf(board.GetPoliceLight()->SetGameObject(car, 1).PlayAnimationAsync());
    EXPECT_EQ(Pooled("BoosterCleanLine/CleanLineBoost_Signal"), 1);

    // The builder's own pointer dies with the lambda, so from here on only the running effect can
    // keep the builder alive.
    const std::weak_ptr<IAnimationBuilder> light = [&] {
        const AnimationBuilderPtr builder = board.GetPoliceLight();
        builder->SetGameObject(car, 1).PlayAnimation();
        return builder;
    }();
    EXPECT_EQ(Vec2(car.Child(0).LocalScale()), Vec2(2));
    car.Destroy();
    EXPECT_TRUE(light.expired());
    // The light was taken out of the pool for this second run and was destroyed as a child of the
    // car, so it cannot come back.
    EXPECT_EQ(Pooled("BoosterCleanLine/CleanLineBoost_Signal"), 0);
}

TEST_F(Effects, APlaneStaysWhereItLanded) {
    // The parameter "Front" chooses the landing of one second over the one of nine.
    AddEffect("AirPlane/Airplane/Big/AirPlaneBig", R"({"when": {"Front": "AirplaneBig_FrontLanding"},
        "clips": {"AirplaneBig_SideLanding": {"length": 9}, "AirplaneBig_FrontLanding": {"length": 1}}})");
    board.GetBigPlaneAnimation()
        ->SetPosition({0, 1, 0})
        .SetParameterBool(true)
        .Done(life, [] { FAIL(); })
        .PlayAnimation();
    const Node plane = driver.At("AirPlaneBig");
    EXPECT_NEAR(plane.Position().z, -0.54F, 1e-5);
    EXPECT_EQ(plane.Get<SpriteRenderer>()->SortingOrder(), 1);
    driver.Run(1);
    // Landing lowers the sorting order from 1 to 0, and the plane stays active instead of going
    // back to the pool.
    EXPECT_EQ(plane.Get<SpriteRenderer>()->SortingOrder(), 0);
    EXPECT_TRUE(plane.ActiveSelf());
}

TEST_F(Effects, AScoreShowsOverItsPointOfTheWorld) {
    AddEffect("ScoreRed", R"({"clips": {"ScoreRed": {"length": 1}}})",
              R"("size": [9, 9], "/Score_Main": {"/Score_Child": {"Label": ""}})");
    const Node canvas = CreateScreenCanvas(driver.GetScene(), "Hud");
    // The colour completes the template's name, ScoreRed, and the number is written into its empty
    // label.
    hud.GetScoreAnimation(120, "Red")->SetPosition({2, -3, 0}).SetParent(canvas).PlayAnimation();
    driver.Step();
    EXPECT_EQ(driver.Text("Hud/ScoreRed"), "120");
    // The position is one of the world and must survive being put under a canvas.
    EXPECT_CLOSE(Vec2(driver.At("ScoreRed").Position()), Vec2(2, -3));
}

TEST_F(Effects, ClipCompletionIsSharedByInstancesAndCallbacksAreNot) {
    int calls[2]{};
    for (const bool once : {false, true}) {
        const auto fx =
            services.PrefabService().GetActive(kPlainPrefab, "SleepCloud/SleepCloud").GetOrAdd<FxComponent>();
        // The flag doubles as an index: calls[0] counts the repeating callback and calls[1] the
        // one that fires once. Each belongs to its own instance of the same template.
        fx->SetCompletedCallback(life, "SleepCloud_Idle", [&calls, once](Node) { ++calls[once]; }, once);
        EXPECT_EQ(ErrorOf([&] { fx->GetClipLength("Nothing"); }), "Clip Nothing was not found");
    }
    // Half a second of appearing and then loops of one second give three completions within 3.6
    // seconds.
    driver.Run(3.6F);
    EXPECT_EQ(calls[0], 3);
    EXPECT_EQ(calls[1], 1);
}

TEST_F(Effects, AwaitedTriggersAlwaysEnd) {
    const Node cloud = services.PrefabService().GetActive(kPlainPrefab, "SleepCloud/SleepCloud");
    const auto animator = cloud.Get<Animator>();
    AsyncAnimationPlayer player(animator, services.Rx());
    // A trigger that the controller does not know is given up after 0.1 seconds the first time and
    // at once the next.
    EXPECT_NEAR(SecondsOf(player.PlayAsyncAnimation(life, "unknown")), 0.1, kFrames);
    EXPECT_TRUE(player.PlayAsyncAnimation(life, "unknown").IsCompleted());

    // At speed zero the clip cannot reach its end, so the wait is cut off after ten seconds.
    animator->SetSpeed(0);
    EXPECT_NEAR(SecondsOf(player.PlayAsyncAnimation(life, "nod")), 10, kFrames);

    // This trigger leads to a looping clip, which the ten-second limit does not cut off, so the
    // task waits until the player is destroyed.
    const Task<> looping = player.PlayAsyncAnimation(life, "doze");
    driver.Run(11);
    EXPECT_TRUE(looping.IsPending());
    player.Destroy();
    EXPECT_LT(SecondsOf(looping), kFrames);
}

}  // namespace
}  // namespace Vantor
