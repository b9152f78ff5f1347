#include "app/assets/pool_registry.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace Vantor {

PoolCounter::PoolCounter(std::string staticType) : staticType_(std::move(staticType)) {
    PoolRegistry::List().push_back(this);
}

PoolCounter::~PoolCounter() {
    std::erase(PoolRegistry::List(), this);
}

std::vector<const PoolCounter*>& PoolRegistry::List() {
    // Never destroyed: pools that live to the process's exit leave it after the statics are gone.
    static auto* const pools = new std::vector<const PoolCounter*>();
    return *pools;
}

const std::vector<const PoolCounter*>& PoolRegistry::Pools() {
    return List();
}

std::string PoolRegistry::Report() {
    std::string report;
    for (const PoolCounter* pool : Pools()) {
        report += fmt::format("\n{}:total:{}:inUse:{}:inStack:{}", pool->StaticType(), pool->InStack() + pool->InUse(),
                              pool->InUse(), pool->InStack());
    }
    return report;
}

}  // namespace Vantor
