#pragma once

#include <optional>
#include <vector>

#include "app/common/model/content/versions.h"
#include "app/startup/pipeline/step.h"

namespace Vantor {

/// Settles the player's A/B test: a new player draws one, keeps it while it runs, and then the server decides.
class GetAbTestPromise final : public Step {
public:
    explicit GetAbTestPromise(ICarServices& services) : Step(services, "GetAbTestPromise") {}

private:
    Task<> Run() override;
    Task<int> Choose();
    int DrawRandomTest() const;
    Task<int> CheckOnServer();
    bool Exists(int id) const;

    std::optional<std::vector<AbTest>> tests_;  // nothing when the list did not arrive
};

}  // namespace Vantor
