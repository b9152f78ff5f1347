#pragma once

#include "app/startup/pipeline/step.h"

namespace Vantor {

/// Asks which content the storage holds, and whether this app must be updated.
class GetVersionsPromise final : public Step {
public:
    explicit GetVersionsPromise(ICarServices& services) : Step(services, "GetVersionsPromise") {}

private:
    Task<> Run() override;
    Task<> FetchServerVersions();
    Task<> FetchForceUpdateFeature();
};

}  // namespace Vantor
