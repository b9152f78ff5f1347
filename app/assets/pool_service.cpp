#include "app/assets/pool_service.h"

#include <fmt/format.h>

namespace Vantor {

namespace {

// Says which pool an instance belongs to. Its name would not do: code renames nodes, and folders repeat file names.
struct PoolTicket final : Component {
    std::string path;
    bool waiting = false;
};

}  // namespace

Node PoolService::Get(std::string_view path) {
    std::deque<Node>* const waiting = Waiting(path);
    if (waiting == nullptr || waiting->empty()) return {};
    const Node go = waiting->front();
    waiting->pop_front();
    go.Require<PoolTicket>()->waiting = false;
    return go;
}

void PoolService::SetToUsePool(std::string_view path, Node go) {
    pools_.try_emplace(std::string(path));
    go.Add<PoolTicket>()->path = path;
}

bool PoolService::SetObject(Node go) {
    const Ref<PoolTicket> ticket = go.Get<PoolTicket>();
    if (!ticket || !pools_.contains(ticket->path)) return false;  // a clone's ticket is blank
    if (std::exchange(ticket->waiting, true)) return true;
    go.SetActive(false);
    if (!go.IsRect()) go.SetParent(poolsParent_);
    go.SetLocalEulerAngles(Vec3(0));
    pools_.at(ticket->path).push_back(go);
    return true;
}

int PoolService::PoolCount(std::string_view path) {
    const std::deque<Node>* const waiting = Waiting(path);
    return waiting == nullptr ? 0 : static_cast<int>(waiting->size());
}

std::string PoolService::GetPrefabPoolString() {
    std::string lines;
    for (const auto& [path, pool] : pools_) lines += fmt::format("[{}] {}\n", path, PoolCount(path));
    return lines;
}

std::deque<Node>* PoolService::Waiting(std::string_view path) {
    const auto pool = pools_.find(path);
    if (pool == pools_.end()) return nullptr;
    std::erase_if(pool->second, [](Node go) { return !go; });
    return &pool->second;
}

}  // namespace Vantor
