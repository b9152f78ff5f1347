/*
 * Tests the two kinds of goal that the game scatters over a running board: hats worn by cars, and
 * objects lying on free tiles. Small fixtures build a board, attach the collectable, count its
 * collected events and replace the random draw with a fixed choice. Hat animations are held back
 * by a fake animator, which lets a test look at the state between the hit and the moment the hat
 * counts.
 */
#include "gameplay/rules/collectables.h"

#include <gtest/gtest.h>

#include "gameplay/rules/board_controller_base.h"
#include "gameplay/setup/game_session.h"
#include "tests/gameplay/support/played_board.h"

namespace Jastrel::Gameplay {
namespace {

/// Each animation waits until the test lets it end.
struct WaitingHatAnimator final : IHatAnimator {
    Task<> BuildEndAnimationAsync(LifetimeRef lifetime, Point, int collected) override {
        shown.push_back(collected);
        return pending.emplace_back(lifetime).GetTask();
    }
    Task<> BuildCounterAnimationAsync(LifetimeRef lifetime, Point cell, bool shiftLeft, int collected) override {
        counters.push_back(cell + Point{shiftLeft ? -1 : 0, 0});
        shown.push_back(collected);
        return pending.emplace_back(lifetime).GetTask();
    }
    void EndAll() {
        // The list is taken over first because completing an animation may place the next hat or
        // start another animation, which would add to the list while the loop walks it.
        const auto ending = std::move(pending);
        pending.clear();
        for (const auto& animation : ending) animation.Complete();
    }

    std::vector<Completion<>> pending;
    std::vector<int> shown;
    std::vector<Point> counters;
};

const Pick kFirst = [](std::size_t) { return std::size_t{0}; };
// Needs at least one candidate, since a count of 0 would wrap round to a huge index.
const Pick kLast = [](std::size_t count) { return count - 1; };

// A board with a running hat collectable that goes on placing hats while fewer than `wanted` are
// collected. The board and the animator are declared before the hat because its construction and
// setup use them. The subscription captures `this`, so the fixture must not be moved.
struct Hats {
    explicit Hats(const char* level, int wanted = 10)
        : board(level), hat(animator, [wanted](int collected) { return collected < wanted; }, kFirst) {
        hat.Init(board.Controller());
        hat.OnCollected().Subscribe(lifetime, [this] { ++collected; });
        hat.Start();
    }
    // Valid only while a hat is placed, because the generated field is dereferenced without a
    // check.
    FieldModel& Wearer() { return *board.Controller().GetField(hat.GeneratedField()->Position()); }

    PlayedBoard board;
    WaitingHatAnimator animator;
    HatCollectable hat;
    Lifetime lifetime;
    int collected = 0;
};

// Reaches the HitField overload that takes an action instead of a length and a type, without
// changing the car itself.
struct NoAction final : IHitAction {
    void Execute(FieldModel&) override {}
    void Complete(FieldModel&) override {}
};

TEST(HatCollectable, SitsOnAFreeCarAndAnyHitCollectsItOnceItsAnimationHasPlayed) {
    const struct {
        const char* what;
        std::function<void(BoardControllerBase&, FieldModel&)> hit;
    } cases[] = {
        {"a plain hit", [](BoardControllerBase& board, FieldModel& car) { board.HitField(car, 2, HitType::Common); }},
        {"a road roller's",
         [](BoardControllerBase& board, FieldModel& car) { board.HitField(car, std::make_shared<NoAction>()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The sleeping car at column 2 and the blocked one at column 3 are passed over, so the
        // first candidate is the red car at column 4.
        Hats hats("> . B+sleep G+block R G");
        ASSERT_NE(hats.hat.GeneratedField(), nullptr);
        EXPECT_EQ(hats.hat.GeneratedField()->Position(), (Point{4, 0}));
        EXPECT_TRUE(hats.Wearer().HasState(CarStateTypes::HAT));

        c.hit(hats.board.Controller(), hats.Wearer());
        EXPECT_EQ(hats.collected, 0);  // while the hat flies
        hats.animator.EndAll();
        EXPECT_EQ(hats.collected, 1);
        EXPECT_EQ(hats.animator.shown, std::vector<int>{1});
        ASSERT_NE(hats.hat.GeneratedField(), nullptr);  // the next one, on the other free car
        EXPECT_EQ(hats.hat.GeneratedField()->Position(), (Point{5, 0}));
    }
}

// With one hat wanted, the count after the first is 1 and 1 < 1 is false, so no second hat appears
// although two free cars remain.
TEST(HatCollectable, NoMoreHatsThanTheTaskStillNeeds) {
    Hats hats("> . R G B", 1);
    hats.board.Controller().HitField(hats.Wearer(), 1, HitType::Common);
    hats.animator.EndAll();
    EXPECT_EQ(hats.collected, 1);
    EXPECT_EQ(hats.hat.GeneratedField(), nullptr);
}

// The hit has started the animation but not finished it when the collectable is destroyed.
// Completing it afterwards must neither raise the count nor resume the placing.
TEST(HatCollectable, DestroyCancelsTheAnimationAndPlacesNothingMore) {
    Hats hats("> . R G B");
    hats.board.Controller().HitField(hats.Wearer(), 1, HitType::Common);
    hats.hat.Destroy();
    hats.animator.EndAll();
    EXPECT_EQ(hats.collected, 0);
    EXPECT_EQ(hats.hat.GeneratedField(), nullptr);
    EXPECT_EQ(hats.hat.CollectedCount(), 0);
}

// The same arrangement for objects on tiles: `count` is how many are asked for, and the listener
// is attached before Start so that no event is missed.
struct Objects {
    Objects(const char* level, int count) : board(level), objects(count, kLast) {
        objects.Init(board.Controller());
        objects.OnCollected().Subscribe(lifetime, [this] { ++collected; });
        objects.Start();
    }
    // Keeps the order in which the objects were placed, which lets a test compare it with the
    // order of the draw.
    std::vector<Point> Placed() const {
        std::vector<Point> cells;
        for (const FieldModel* object : objects.GeneratedObjects()) cells.push_back(object->Position());
        return cells;
    }

    PlayedBoard board;
    ObjectsCollectable objects;
    Lifetime lifetime;
    int collected = 0;
};

// The free tiles next to cars: the lane's (1,0), and (2,1) and (3,1) below them. The draw takes the last each time.
constexpr char kTwoBelow[] = R"(next: R
    >  .  R  R  #
    #  #  .  .  #)";

TEST(ObjectsCollectable, GoNextToCarsAndAMatchBesideThemCollectsEachOnce) {
    Objects objects(kTwoBelow, 2);
    // Of the three free tiles the draw takes (3,1) and then (2,1), leaving the lane open for the
    // sent car.
    EXPECT_EQ(objects.Placed(), (std::vector<Point>{{3, 1}, {2, 1}}));
    // A hit on an object that is already being gathered does not gather it again.
    objects.objects.OnGathering().Subscribe(
        objects.lifetime, [&](FieldModel& object) { objects.board.Controller().HitField(object, 1, HitType::Common); });

    // The sent red car stops at (1,0) and completes a run of three whose last two cars lie right
    // above the objects. The listener hits both again while they are being gathered, yet the total
    // must stay 2.
    objects.board.Tap({0, 0});
    EXPECT_EQ(objects.collected, 2);
    EXPECT_TRUE(objects.objects.GeneratedObjects().empty());
    EXPECT_EQ(objects.board.Row(1), "# # . . #");
}

// Five are asked for but three tiles qualify, so three are placed.
TEST(ObjectsCollectable, NeverMoreThanTheFreeTilesAndDestroyCancelsAGathering) {
    Objects objects(kTwoBelow, 5);
    EXPECT_EQ(objects.Placed().size(), 3U);
    FieldModel& object = *objects.objects.GeneratedObjects().front();
    objects.objects.Collect(object);
    // Gathering holds the board's lock, which shows that it is still under way when Destroy comes.
    EXPECT_FALSE(objects.board.Controller().Locker().IsUnlocked());
    objects.objects.Destroy();
    // Three seconds of frames give a gathering that was not cancelled the time to finish and be
    // counted.
    for (int frame = 0; frame < 30; ++frame) objects.board.Session().Update(0.1F);
    EXPECT_EQ(objects.collected, 0);
}

}  // namespace
}  // namespace Jastrel::Gameplay
