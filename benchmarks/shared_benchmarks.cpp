/*
 * Times raising an event with eight subscribers and completing a task that has one continuation,
 * with the lifetime made once outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "shared/core/event.h"
#include "shared/core/task.h"

namespace Jastrel::Shared {
namespace {

void RaiseEventWithEightHandlers(benchmark::State& state) {
    const Lifetime lifetime;
    Event<int> event;
    int sum = 0;
    for (int i = 0; i < 8; ++i) event.Subscribe(lifetime, [&](int value) { sum += value; });
    for (auto _ : state) event.Invoke(1);
    // Keeps the sum in use, so that the optimizer cannot drop the handlers' additions.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(RaiseEventWithEightHandlers);

void AwaitAndCompleteTask(benchmark::State& state) {
    const Lifetime lifetime;
    for (auto _ : state) {
        const Completion<> completion(lifetime);
        completion.GetTask().Then(lifetime, [] {});
        completion.Complete();
    }
}
BENCHMARK(AwaitAndCompleteTask);

}  // namespace
}  // namespace Jastrel::Shared
