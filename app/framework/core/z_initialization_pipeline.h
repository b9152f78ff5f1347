#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/framework/z_framework.h"
#include "shared/ordered_map.h"

namespace Vantor {

/// Starts the framework's modules one after another, in the configured order. A module that fails does not stop it.
class ZInitializationPipeline {
public:
    /// Calls `done` when the module has started, or has failed to.
    using Initializer = std::function<void(std::function<void()> done)>;

    explicit ZInitializationPipeline(ZFramework& framework) : framework_(framework) {}

    void Register(const std::string& name, Initializer initializer) { initializers_[name] = std::move(initializer); }

    /// Returns at once; the run begins in the next frame. A call during a run joins that run.
    void RunPipeline();
    bool IsFullyInitialized() const { return isFullyInitialized_; }
    /// From 0 to 1.
    Event<float>& OnInitializationProgress() { return onInitializationProgress_; }
    Event<>& OnInitializationFinished() { return onInitializationFinished_; }

    LifetimeRef Life() const { return framework_.Life(); }

private:
    Task<> Run(std::vector<std::string> modules);
    Task<> Initialize(const std::string& name);

    ZFramework& framework_;
    OrderedMap<std::string, Initializer> initializers_;
    bool running_ = false;
    bool isFullyInitialized_ = false;
    Event<float> onInitializationProgress_;
    Event<> onInitializationFinished_;
};

}  // namespace Vantor
