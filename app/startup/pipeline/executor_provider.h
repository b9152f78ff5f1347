#pragma once

#include <map>
#include <typeindex>

#include "app/startup/contracts/i_update_service.h"
#include "app/startup/pipeline/step.h"

namespace Vantor {

/// Makes each step when it is first asked for, and hands the same one to every run.
class PromisesProvider {
public:
    explicit PromisesProvider(ICarServices& services) : services_(services) {}

    template <class T>
    std::shared_ptr<T> Get() {
        std::shared_ptr<Promise<>>& promise = typeToPromiseMap_[typeid(T)];
        if (!promise) promise = std::make_shared<T>(services_);
        return std::static_pointer_cast<T>(promise);
    }

private:
    ICarServices& services_;
    std::map<std::type_index, std::shared_ptr<Promise<>>> typeToPromiseMap_;
};

/// Knows the order of the steps, and keeps the progress.
class ExecutorProvider final : public IExecutorProvider, public ILoadingProgress {
public:
    ExecutorProvider(ICarServices& services, PromisesProvider& promises) : services_(services), promises_(promises) {}

    /// Numbers the steps of a new run and announces it, but leaves starting it to the caller.
    std::shared_ptr<IExecutor<>> CreateRun();

    Event<int>& OnLoadingStart() override { return onLoadingStart_; }
    Event<>& OnLoadingProgress() override { return onLoadingProgress_; }
    int LoadingStage() const override { return loadingStage_; }
    void SetLoadingStage(int stage) override;

private:
    std::shared_ptr<Executor<>> Chain();
    std::shared_ptr<IExecutor<>> ContentStage();
    std::shared_ptr<IExecutor<>> StateStage();
    std::shared_ptr<IExecutor<>> OnlineStage();

    template <class First, class Second>
    std::shared_ptr<Promise<>> Group(std::string name);

    ICarServices& services_;
    PromisesProvider& promises_;
    int loadingStage_ = 0;
    Event<int> onLoadingStart_;
    Event<> onLoadingProgress_;
};

}  // namespace Vantor
