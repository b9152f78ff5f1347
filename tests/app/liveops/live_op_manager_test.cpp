/*
 * Records what `LiveOpManager` raises while occurrences are set and the clock runs. The fixture
 * subscribes to the three signals and writes each as a word and the occurrence's id, with `-` for
 * an empty one, so `seen` holds both the order of the signals and the entity each one carried.
 * Tests set entities, move the driver's clock and compare that list.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/liveops/live_op.h"
#include "app/liveops/model/live_op_models.h"
#include "tests/app/support/test_services.h"

namespace Vantor {
namespace {

struct LiveOpManagerTest : testing::Test {
    LiveOpManagerTest() {
        const auto record = [this](const char* what) {
            return [this, what](const LiveOpEntity<RewardRushModel>& entity) {
                seen.push_back(std::string(what) + " " + (entity.IsEmpty() ? "-" : std::to_string(entity.Model().id)));
            };
        };
        manager.OnBeforeChanged().Subscribe(lifetime, record("before"));
        manager.OnChanged().Subscribe(lifetime, record("changed"));
        manager.OnExpired().Subscribe(lifetime, record("expired"));
    }

    /// An occurrence of `id` that ends `seconds` from now.
    LiveOpEntity<RewardRushModel> Ending(int id, double seconds) const {
        auto model = std::make_shared<RewardRushModel>();
        model->id = id;
        const std::int64_t now = services.TimeService().Time();
        // The window is a start and a length. It began a second ago, so that second is added to
        // the length: 60 gives 61'000 ms and ends 60 s from now, while -10 gives -9'000 ms and an
        // end ten seconds back.
        return {model, {now - 1000, 1000 + static_cast<std::int64_t>(seconds * 1000)}};
    }

    TestProcess app;
    TestServices services{app.process};
    LiveOpManager<RewardRushModel> manager{services.TimeService(), services.Rx()};
    Lifetime lifetime;
    std::vector<std::string> seen;
};

TEST_F(LiveOpManagerTest, RaisesAroundAChangeOnlyAndKeepsThePreviousOccurrence) {
    const auto first = Ending(1, 60);
    manager.SetEntity(first);
    auto sameWindowOtherObject = first;
    sameWindowOtherObject.model = std::make_shared<RewardRushModel>(*first.model);
    manager.SetEntity(sameWindowOtherObject);
    EXPECT_EQ(manager.LastEntity(), first);
    manager.SetEntity({});
    // `before` carries the outgoing occurrence and `changed` the incoming one. The second
    // `SetEntity` left no trace, although its model is another object.
    EXPECT_EQ(seen, (std::vector<std::string>{"before -", "changed 1", "before 1", "changed -"}));
    EXPECT_EQ(manager.LastEntity(), first);
    EXPECT_TRUE(manager.Entity().IsEmpty());
}

TEST_F(LiveOpManagerTest, ExpiresOnceHalfASecondAfterTheFinishAndOnlyForTheLatestOccurrence) {
    manager.SetEntity(Ending(1, 1));
    manager.SetEntity(Ending(2, 2));  // replaces the first timer
    // The first occurrence would expire at 1.5 s and the second is due at 2.5 s, so 2.3 s lies
    // after the one and before the other.
    app.driver.Run(2.3F);
    EXPECT_EQ(seen.back(), "changed 2");
    app.driver.Run(0.4F);
    EXPECT_EQ(seen.back(), "expired 2");
    app.driver.Run(3);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "expired 2"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "expired 1"), 0);
}

TEST_F(LiveOpManagerTest, AnOccurrenceSetAfterItsEndExpiresAtOnceAndAnEmptyOneNever) {
    manager.SetEntity(Ending(3, -10));
    app.driver.Step(2);
    EXPECT_EQ(seen.back(), "expired 3");
    manager.SetEntity({});
    app.driver.Run(2);
    EXPECT_EQ(seen.back(), "changed -");
}

}  // namespace
}  // namespace Vantor
