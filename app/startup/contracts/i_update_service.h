#pragma once

#include <functional>

#include "app/common/contracts/primitives.h"

namespace Vantor {

struct AddressableDownloadResult;
struct AddressableRequestMetadata;

/// How far loading has come.
class ILoadingProgress {
public:
    virtual ~ILoadingProgress() = default;

    /// A run begins; carries the number of its steps.
    virtual Event<int>& OnLoadingStart() = 0;
    /// A step has succeeded.
    virtual Event<>& OnLoadingProgress() = 0;
    /// Each step that succeeds adds its own bit, in every run.
    virtual int LoadingStage() const = 0;
};

/// The step that asks for the size of the downloadable assets, and then waits for a view to call one of these two.
class IDownloadAddressablesPromise {
public:
    virtual ~IDownloadAddressablesPromise() = default;

    virtual void Download(const AddressableRequestMetadata& metadata) = 0;
    virtual void Finish(const AddressableDownloadResult& result) = 0;
    /// Raised each time a run is through this step, also when it had nothing to download: true when it succeeded.
    virtual Event<bool>& OnCompleted() = 0;
};

/// Brings the content and the player's state up to date, at launch and after a sign-in.
class IUpdateService {
public:
    virtual ~IUpdateService() = default;

    /// Raised at every `Load`.
    virtual Event<>& OnUpdate() = 0;
    /// A run has finished, and no other is waiting.
    virtual Event<>& OnComplete() = 0;
    /// A run cannot go on; carries the action that tries again.
    virtual Event<std::function<void()>>& OnShowConnect() = 0;

    virtual ILoadingProgress& ExecutorProvider() = 0;
    virtual IDownloadAddressablesPromise& DownloadAddressablesPromise() = 0;

    /// During a run, it asks for another one afterwards.
    virtual void Load() = 0;
};

}  // namespace Vantor
