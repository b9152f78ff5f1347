/*
 * Runs hit reactions with animations that end only when a test completes them, so the field can be
 * checked between a hit and its end. The reaction owns its animator, so the animator records into
 * the fixture's list, which the test can still reach.
 */
#include "gameplay/behaviours/hit_reactions.h"

#include <gtest/gtest.h>

#include "tests/gameplay/support/bare_board.h"

namespace Jastrel::Gameplay {
namespace {

using Animations = std::vector<Completion<>>;

// Its animations run until the test ends them.
struct HeldAnimator : IHitAnimator {
    HeldAnimator(LifetimeRef boardLife, Animations& started) : life(std::move(boardLife)), animations(started) {}

    Task<> AnimateAsync(int, HitType) override { return animations.emplace_back(life).GetTask(); }
    Task<> AnimateAsync(HitContext hit) override { return AnimateAsync(hit.hitPoints, hit.hitType); }
    void Destroy() override {}

    LifetimeRef life;
    Animations& animations;
};

// The animations are declared before the board so that they outlive it, and the two references
// after it bind to its members.
struct HitReactions : testing::Test {
    template <typename Reaction>
    std::unique_ptr<IHitBase> Give(FieldModel& field) {
        return std::make_unique<Reaction>(board, field, std::make_unique<HeldAnimator>(board.Life(), animations));
    }

    Animations animations;
    BareBoard bare;
    BoardControllerBase& board = bare.board;
    int& flights = bare.rules.flights;
};

TEST_F(HitReactions, OverlappingHitsSendOneGoalItemAfterTheLast) {
    FieldModel& bin = bare.Place({1, 1}, FieldType::Blocker, {.target = 2});
    auto reaction = Give<FlyToScoreOnZeroHitPoints>(bin);
    // As a view does that goes with its field.
    bin.OnDestroy().Subscribe(board.Life(), [&](FieldModel&) { reaction.reset(); });
    // Both hits land before an animation ends: the target goes 2, 1, 0 with two animations open.
    // The first to end already finds zero hit points, yet the bin has to stay until the second
    // ends.
    for (int hit = 0; hit < 2; ++hit) {
        bin.ChangeTarget(-1);
        reaction->ExecuteAsync(0, HitType::Common);
    }

    animations.at(0).Complete();
    EXPECT_EQ(board.GetField(1, 1), &bin);
    EXPECT_EQ(flights, 0);

    animations.at(1).Complete();
    EXPECT_EQ(board.GetField(1, 1), nullptr);
    EXPECT_EQ(flights, 1);
}

TEST_F(HitReactions, ADeletedReactionLeavesItsFieldAlone) {
    FieldModel& car = bare.PlaceCar({1, 1}, 1);
    auto reaction = Give<DestroyOnHit>(car);
    const Task<> hit = reaction->ExecuteAsync(3, HitType::Common);
    // Deleting the reaction cancels its open hit, so the animation that ends afterwards must not
    // remove the car.
    reaction.reset();
    animations.at(0).Complete();

    EXPECT_TRUE(hit.IsCancelled());
    EXPECT_EQ(board.GetField(1, 1), &car);
}

}  // namespace

}  // namespace Jastrel::Gameplay
