/*
 * Keeps returned instances in one queue for each template path and hands them out again, oldest
 * first. SetToUsePool puts a ticket on a new instance, SetObject reads it to find the queue, and
 * Get marks it as in use again. The ticket also keeps the pool's counter right when an instance is
 * destroyed.
 */
#include "app/assets/pool_service.h"

#include <fmt/format.h>

namespace Vantor {

namespace {

// Says which pool an instance belongs to. Its name would not do: code renames nodes, and folders repeat file names.
struct PoolTicket final : Component {
    std::string path;
    // Blocks a second return and tells the destructor which count to lower.
    bool waiting = false;
    std::weak_ptr<PoolCounter> counter;

    ~PoolTicket() override {
        if (const auto pool = counter.lock()) pool->Drop(waiting);
    }
};

}  // namespace

Node PoolService::Get(std::string_view path) {
    std::deque<Node>* const waiting = Waiting(path);
    if (waiting == nullptr || waiting->empty()) return {};
    const Node go = waiting->front();
    waiting->pop_front();
    const Ref<PoolTicket> ticket = go.Require<PoolTicket>();
    // Has to be cleared, or the next SetObject would take the instance for one already waiting and
    // not queue it.
    ticket->waiting = false;
    if (const auto pool = ticket->counter.lock()) pool->Lend();
    return go;
}

void PoolService::SetToUsePool(std::string_view path, Node go) {
    Pool& pool = pools_.try_emplace(std::string(path)).first->second;
    if (!pool.counter) pool.counter = std::make_shared<PoolCounter>(std::string(path));
    const Ref<PoolTicket> ticket = go.Add<PoolTicket>();
    ticket->path = path;
    ticket->counter = pool.counter;
    pool.counter->Take();
}

bool PoolService::SetObject(Node go) {
    const Ref<PoolTicket> ticket = go.Get<PoolTicket>();
    if (!ticket || !pools_.contains(ticket->path)) return false;  // a clone's ticket is blank
    // A second return must not queue the node twice, or two callers would get the same one.
    if (std::exchange(ticket->waiting, true)) return true;
    go.SetActive(false);
    if (!go.IsRect()) go.SetParent(poolsParent_);
    go.SetLocalEulerAngles(Vec3(0));
    pools_.at(ticket->path).waiting.push_back(go);
    if (const auto pool = ticket->counter.lock()) pool->Return();
    return true;
}

int PoolService::PoolCount(std::string_view path) {
    const std::deque<Node>* const waiting = Waiting(path);
    return waiting == nullptr ? 0 : static_cast<int>(waiting->size());
}

std::string PoolService::GetPrefabPoolString() {
    std::string lines;
    // PoolCount may drop dead nodes from a queue but leaves the map itself alone, so the loop
    // stays valid.
    for (const auto& [path, pool] : pools_) lines += fmt::format("[{}] {}\n", path, PoolCount(path));
    return lines;
}

std::deque<Node>* PoolService::Waiting(std::string_view path) {
    const auto pool = pools_.find(path);
    if (pool == pools_.end()) return nullptr;
    std::erase_if(pool->second.waiting, [](Node go) { return !go; });
    return &pool->second.waiting;
}

}  // namespace Vantor
