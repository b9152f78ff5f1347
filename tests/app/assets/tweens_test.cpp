/*
 * Checks the named animation curves and the tweens built on them: how long they last, where they
 * pass and where they end. The curve service gives a time and a curve for each animation type, and
 * the tween service moves the node or swaps its sprite. Some tests advance the tweens directly by
 * an exact time, others run whole frames through the driver.
 */
#include "app/assets/animation_curve_service.h"
#include "app/assets/car_tween_service.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/setup/game_presentation.h"
#include "tests/app/assets/asset_fixture.h"

namespace Vantor {
namespace {

using namespace AnimationReference;

struct NamedTweens : AssetFixture {
    // Moves the tweens in a single step of exactly this length, without running the driver's
    // frames.
    void Advance(float seconds) { driver.GetRuntime().GetTweens().Update(seconds); }

    CarTweenService& tweens = services.TweenService();
    AnimationCurveService& curves = services.AnimationCurveService();
    Node go = driver.GetScene().Create("Thing");
};

TEST_F(NamedTweens, DistancesWithoutAMoveTakeTheLongest) {
    // Zero, a negative distance and one past the end of the table all fall back to the longest
    // move.
    EXPECT_EQ(GetAnimationTypeByDiff(0), AnimationType::NineFields);
    EXPECT_EQ(GetAnimationTypeByDiff(10), AnimationType::NineFields);
    EXPECT_EQ(GetOutOfBoundsAnimationTypeByDiff(9), AnimationType::NineFieldsOoB);
    EXPECT_EQ(GetPoliceAnimationTypeByDiff(-1), AnimationType::TenFieldsPolice);
    // NOLINTNEXTLINE(clang-analyzer-optin.core.EnumCastOutOfRange): a number from outside may name no type at all
    EXPECT_EQ(ErrorOf([&] { curves.GetTime(AnimationType{10}); }), "Missing animation type for: 10");
}

TEST_F(NamedTweens, EveryMoveArrives) {
    for (const AnimationType type : EnumValues<AnimationType>()) {
        if (type == AnimationType::TargetFlyScale) continue;  // a goal swells, and shrinks again to fit its counter
        EXPECT_EQ(curves.GetCurve(type).Evaluate(0), 0) << EnumName(type);
        EXPECT_EQ(curves.GetCurve(type).Evaluate(1), 1) << EnumName(type);
    }
}

TEST_F(NamedTweens, CarsAreWhereTheRulesTakeThemToBe) {
    for (int cells = 1; cells <= 9; ++cells) {
        SCOPED_TRACE(cells);
        const auto length = static_cast<float>(cells);
        // The curve gives the share of the way covered at a share of the time, so multiplying by
        // the length gives the cells covered after so many seconds.
        const auto cellsGone = [&](AnimationType type, float seconds) {
            return length * curves.GetCurve(type).Evaluate(seconds / curves.GetTime(type));
        };
        const AnimationType drive = GetAnimationTypeByDiff(cells);
        EXPECT_EQ(curves.GetTime(drive), Durations::Drive(cells));
        // After 80% of the drive the car is past its goal by this part of a cell, and it settles
        // back by the end.
        const float rock = cellsGone(drive, 0.8F * Durations::Drive(cells)) - length;
        EXPECT_GT(rock, 0);
        EXPECT_LT(rock, 0.12F);  // short of the next car's bumper
        // At this moment an escaping car has half a cell left to go, for example 8.5 of 9 cells.
        EXPECT_NEAR(cellsGone(GetOutOfBoundsAnimationTypeByDiff(cells), Durations::EscapeToOutline(cells)),
                    length - 0.5F, 1e-3);
        // The police car has covered exactly one cell at this time, however long its whole way is.
        EXPECT_NEAR(cellsGone(GetPoliceAnimationTypeByDiff(cells), Durations::PoliceToOutline(1)), 1, 1e-3);
    }
}

TEST_F(NamedTweens, ABarrierBouncesFromItsOwnSize) {
    go.SetLocalScale({2, 2, 1});
    const Task<> bounced = tweens.BounceBarrier(life, go).Finished();
    Advance(0.12F);
    // Each axis has grown by the same factor of 1.35: 2 becomes 2.7 and 1 becomes 1.35.
    EXPECT_CLOSE(go.LocalScale(), Vec3(2.7F, 2.7F, 1.35F));
    Advance(0.121F);
    EXPECT_CLOSE(go.LocalScale(), Vec3(2, 2, 1));
    EXPECT_TRUE(bounced.IsCompleted());
}

TEST_F(NamedTweens, ThePinFinishesItsCycleWhenCancelled) {
    const Tween pin = tweens.MapPinActiveAnimation(life, go);
    driver.Run(1.5F);
    // The lifetime ends 1.5 seconds in. The pin still moves at 2.0 and has stopped by 2.8, resting
    // at its own end scale instead of freezing halfway.
    life.End();
    driver.Run(0.5F);
    EXPECT_TRUE(pin.IsActive());
    driver.Run(0.8F);
    EXPECT_FALSE(pin.IsActive());
    EXPECT_CLOSE(go.LocalScale(), Vec3(1, 0.8F, 1));
}

TEST_F(NamedTweens, OnlyTheWheelMakesWholeTurns) {
    tweens.Rotate(life, go, 270, 1);
    Advance(1);
    // A turn to 270 takes the short way and ends at -90.
    EXPECT_NEAR(go.Rotation(), -90, 1e-3);
    tweens.SpinWheel(life, go, -1080);
    Advance(curves.GetTime(AnimationType::SpinWheel));
    // The wheel adds its full -1080 degrees to the -90 it started from.
    EXPECT_NEAR(go.Rotation(), -1170, 1e-2);
}

TEST_F(NamedTweens, AGoalHasArrivedWhenItsFlightCompletes) {
    Vec3 landed{0};
    // The position is read inside the callback, because the goal must already be there when the
    // flight reports its end.
    tweens.FlyToScore(life, go, 3, 8).OnComplete([&] { landed = go.Position(); });
    driver.Run(Durations::kGoalFlight + 0.02F);
    EXPECT_CLOSE(landed, Vec3(3, 8, 0));
}

TEST_F(NamedTweens, AFlipBookEndsOnItsLastSprite) {
    const std::vector frames{driver.GetRuntime().Sprites().Get("UI/Coin"),
                             driver.GetRuntime().Sprites().Get("UI/Star")};
    const auto renderer = go.Add<SpriteRenderer>();
    tweens.SpriteTween(life, renderer, frames, 1);
    // Two sprites share one second, so the first still shows just before the half. The later step
    // goes well past the end, and the last sprite must stay.
    Advance(0.49F);
    EXPECT_EQ(renderer->GetSprite(), frames[0]);
    Advance(1);
    EXPECT_EQ(renderer->GetSprite(), frames[1]);
}

}  // namespace
}  // namespace Vantor
