/*
 * Fixes how Lifetime, the event types and their subscriptions behave when handlers change them in
 * the middle of a run. Handlers append to a string or list, so the expected value shows both who
 * was called and in which order. Several tests end or destroy the object that is just calling
 * them, which the types must survive.
 */
#include "shared/core/event.h"

#include <gtest/gtest.h>

namespace Jastrel::Shared {
namespace {

TEST(Lifetime, AWholeFamilyIsDeadBeforeItsCleanUpsRunNewestFirst) {
    Lifetime parent;
    const Lifetime child(parent);
    std::string calls;
    child.OnEnd([&] { calls += "child "; });
    // Registered last and so run first, yet it already finds the child dead: the whole family is
    // marked before any clean-up runs.
    parent.OnEnd([&] { calls += child.Alive() ? "alive " : "dead "; });
    EndHook withdrawn;
    withdrawn.Attach(parent, [&] { calls += "withdrawn "; });
    withdrawn.Reset();

    parent.End();
    // A second End runs nothing again, while OnEnd on a dead lifetime calls its function at once,
    // which adds "late".
    parent.End();
    child.OnEnd([&] { calls += "late"; });

    EXPECT_EQ(calls, "dead child late");
    EXPECT_FALSE(Lifetime(parent).Alive());
}

TEST(Lifetime, RenewingCancelsTheOldSpanAndKeepsTheParent) {
    Lifetime parent;
    Lifetime shown(parent);
    int calls = 0;
    auto before = shown.Guard([&] { calls += 1; });
    // Guard binds to the current span, so before() does nothing from here on, though shown is
    // alive again.
    shown.Renew();
    auto after = shown.Guard([&] { calls += 10; });

    before();
    after();
    parent.End();
    after();

    EXPECT_EQ(calls, 10);
}

TEST(Lifetime, ACleanUpMayDestroyTheOwner) {
    auto owner = std::make_unique<Lifetime>();
    int calls = 0;
    owner->OnEnd([&] { ++calls; });
    // Runs before the counter, as the newer one, and destroys the Lifetime inside its own End. The
    // counter must still run exactly once.
    owner->OnEnd([&] { owner.reset(); });
    owner->End();
    EXPECT_EQ(calls, 1);
}

// The second handler removes one handler that is older and one that is newer than itself, and adds
// another. Event calls oldest first, so "a" has run and "d" is skipped; OptimizedEvent calls
// newest first, so "d" has run and "a" is skipped. The added "n" waits for the second raise in
// both.
template <class AnyEvent>
std::string RaiseTwiceWhileChangingHandlers() {
    const Lifetime lifetime;
    AnyEvent event;
    std::string calls;
    Subscription first = event.Subscribe(lifetime, [&] { calls += 'a'; });
    Subscription last;
    event.Once(lifetime, [&] {
        calls += 'b';
        first.Cancel();
        last.Cancel();
        event.Subscribe(lifetime, [&] { calls += 'n'; });
    });
    event.Subscribe(lifetime, [&] { calls += 'c'; });
    last = event.Subscribe(lifetime, [&] { calls += 'd'; });
    event.Invoke();
    calls += ' ';
    event.Invoke();
    return calls;
}

TEST(Event, RemovedHandlersAreSkippedAndAddedOnesWait) {
    EXPECT_EQ(RaiseTwiceWhileChangingHandlers<Event<>>(), "abc cn");
    EXPECT_EQ(RaiseTwiceWhileChangingHandlers<OptimizedEvent<>>(), "dcb nc");
}

TEST(Event, SurvivesBeingRaisedAgainAndDestroyedByAHandler) {
    const Lifetime lifetime;
    auto event = std::make_unique<Event<int>>();
    std::vector<int> seen;
    // The inner raise destroys the event, yet both raises finish their round: the second handler
    // notes 1, then 0.
    event->Subscribe(lifetime, [&](int depth) { depth == 0 ? event->Invoke(1) : event.reset(); });
    event->Subscribe(lifetime, [&](int depth) { seen.push_back(depth); });
    event->Invoke(0);
    EXPECT_EQ(seen, (std::vector{1, 0}));
}

TEST(Event, AHandlerWhoseOwnerEndsInMidRaiseIsNotCalledAndIsLaterFreed) {
    const Lifetime lifetime;
    Lifetime owner;
    Event<> event;
    const auto captured = std::make_shared<int>(0);
    event.Subscribe(lifetime, [&] { owner.End(); });
    event.Subscribe(owner, [captured] { ++*captured; });
    event.Invoke();
    // By the end of a further Subscribe the dead handler has been dropped together with its copy
    // of the pointer, which brings the count back to 1.
    event.Subscribe(lifetime, [] {});
    EXPECT_EQ(*captured, 0);
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(Event, StatefulFormsHandOutTheCurrentState) {
    const Lifetime lifetime;
    std::vector<int> seen;
    const auto note = [&](int value) { seen.push_back(value); };

    StatefulOptimizedEvent<int> stateful;
    stateful.SetState(5);
    stateful.Subscribe(lifetime, note);
    // Changing the state calls nobody; 7 arrives only with Invoke, whereas subscribing delivered 5
    // at once.
    stateful.SetState(7);
    stateful.Invoke();

    StateOptimizedEvent<int> remembering;
    remembering.Subscribe(lifetime, note);
    // Called before note, being newer, so the state it sets, 3 + 1 = 4, is what note receives in
    // the same raise.
    remembering.Subscribe(lifetime, [&](int value) { remembering.SetState(value + 1); });
    remembering.Invoke(3);

    EXPECT_EQ(seen, (std::vector{5, 7, 4}));
}

}  // namespace
}  // namespace Jastrel::Shared
