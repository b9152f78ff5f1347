/*
 * Runs the initializers of the configured modules strictly one at a time, as a coroutine on the
 * framework's lifetime. RunPipeline orders the names and schedules Run, which awaits Initialize
 * for each name and reports progress. A module that never calls its callback holds up all that
 * follow.
 */
#include "app/framework/core/z_initialization_pipeline.h"

#include <algorithm>

#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_log.h"
#include "shared/log.h"

namespace Vantor {

namespace {

constexpr std::string_view kPrefix = "ZInitializationPipeline";

}  // namespace

void ZInitializationPipeline::RunPipeline() {
    // The flag is set here and not in Run, so a second call in the frame before the run begins is
    // turned away too.
    if (std::exchange(running_, true)) return;
    isFullyInitialized_ = false;
    auto entries = framework_.Configs().GetConfig<InitializationPipelineConfig>().modules;
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::string> modules;
    for (const auto& entry : entries) modules.push_back(entry.first);
    framework_.After(Life(), 0, [this, modules] { Run(modules); });
}

Task<> ZInitializationPipeline::Run(std::vector<std::string> modules) {
    onInitializationProgress_.Invoke(0);
    float done = 0;
    for (const std::string& name : modules) {
        framework_.Logger().Info(kPrefix, "Initializing " + name);
        co_await Initialize(name);
        framework_.Logger().Info(kPrefix, name + " Initialized");
        // With four modules the values are 0, 0.25, 0.5, 0.75 and 1. Without modules only the 0 is
        // sent.
        onInitializationProgress_.Invoke(++done / static_cast<float>(modules.size()));
    }
    // Both flags change before the event, so a handler sees the finished state and may start
    // another run.
    running_ = false;
    isFullyInitialized_ = true;
    onInitializationFinished_.Invoke();
}

Task<> ZInitializationPipeline::Initialize(const std::string& name) {
    const Completion<> ended(Life());
    const auto done = [ended] { ended.Complete(); };
    // An initializer that throws may not have called `done`, and the run would then wait for ever.
    if (!Log::Catch("Initializing " + name, [&] { initializers_.At(name)(done); })) done();
    return ended.GetTask();
}

}  // namespace Vantor
