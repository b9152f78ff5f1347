#pragma once

#include "app/startup/pipeline/step.h"

namespace Vantor {

/// Brings the stored remote live-op settings up to date, fetching only the features that have changed.
class DownloadKestrelSettingsPromise final : public Step {
public:
    explicit DownloadKestrelSettingsPromise(ICarServices& services)
        : Step(services, "DownloadKestrelSettingsPromise") {}

private:
    Task<> Run() override;
    Task<> Update();
};

}  // namespace Vantor
