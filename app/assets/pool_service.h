#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/assets/pool_registry.h"
#include "app/common/contracts/primitives.h"
#include "engine/scene/scene.h"

namespace Vantor {

/// Inactive instances that wait to be used again, in a queue for each template. Each template's pool counts its
/// instances on the `PoolRegistry` while this service lives.
class PoolService {
public:
    explicit PoolService(Scene& scene) : poolsParent_(scene.Create("Pool")) {}
    PoolService(const PoolService&) = delete;
    PoolService& operator=(const PoolService&) = delete;
    ~PoolService() { poolsParent_.Destroy(); }

    /// The one that has waited longest; empty when there is none.
    Node Get(std::string_view path);
    /// From now on `SetObject` takes this instance of the template.
    void SetToUsePool(std::string_view path, Node go);
    /// False for an instance that belongs to no pool.
    bool SetObject(Node go);

    int PoolCount(std::string_view path);
    std::string GetPrefabPoolString();

private:
    /// Null before the template's first instance. Those that were destroyed with their parent are dropped.
    std::deque<Node>* Waiting(std::string_view path);

    struct Pool {
        std::deque<Node> waiting;
        std::shared_ptr<PoolCounter> counter;  // its instances hold it weakly, as they may outlive the service
    };

    Node poolsParent_;
    std::map<std::string, Pool, std::less<>> pools_;
};

}  // namespace Vantor
