/*
 * Drives the startup run and tells the rest of the game about it through events. An `Execute` call
 * during a run starts nothing; it asks for another run afterwards.
 */
#pragma once

#include "app/startup/pipeline/executor_provider.h"

namespace Vantor {

class UpdateService final : public IUpdateService {
public:
    explicit UpdateService(ICarServices& services)
        : services_(services), promises_(services), executors_(services, promises_), lifetime_(services.Life()) {}
    ~UpdateService() override;

    Event<>& OnUpdate() override { return onUpdate_; }
    Event<>& OnComplete() override { return onComplete_; }
    Event<std::function<void()>>& OnShowConnect() override { return onShowConnect_; }

    ILoadingProgress& ExecutorProvider() override { return executors_; }
    IDownloadAddressablesPromise& DownloadAddressablesPromise() override;

    void Load() override;

private:
    void Execute();
    void OnFinished();

    ICarServices& services_;
    PromisesProvider promises_;
    // Built from `promises_`, which must stay declared above it.
    Vantor::ExecutorProvider executors_;
    std::shared_ptr<IExecutor<>> run_;
    std::optional<Measured> synchronizing_;
    bool repeat_ = false;
    Event<> onUpdate_;
    Event<> onComplete_;
    Event<std::function<void()>> onShowConnect_;
    // Declared last, so it is destroyed first and ends guarded callbacks before the members they
    // use are gone.
    Lifetime lifetime_;
};

}  // namespace Vantor
