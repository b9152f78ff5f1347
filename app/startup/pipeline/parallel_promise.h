#pragma once

#include <memory>
#include <vector>

#include "app/foundation/executor/promise.h"

namespace Vantor {

/// Runs steps side by side, once. It reports when they all have, and breaks if any did.
class ParallelPromise final : public Promise {
public:
    ParallelPromise(ICarServices& services, std::string name, std::vector<std::shared_ptr<Promise>> promises);

    void Execute(Any parameter) override;

private:
    void Count(const Promise& member, bool succeeded);

    std::vector<std::shared_ptr<Promise>> promises_;
    std::size_t reported_ = 0;
    bool anyFailed_ = false;
    Lifetime listening_;
};

}  // namespace Vantor
