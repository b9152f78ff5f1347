#pragma once

#include <string>
#include <vector>

namespace Vantor {

/// How many instances of one pooled kind are out in the game and how many wait in its pool. A counter is on the
/// registry's list for as long as it lives.
class PoolCounter {
public:
    explicit PoolCounter(std::string staticType);
    PoolCounter(const PoolCounter&) = delete;
    PoolCounter& operator=(const PoolCounter&) = delete;
    ~PoolCounter();

    const std::string& StaticType() const { return staticType_; }
    int InUse() const { return inUse_; }
    int InStack() const { return inStack_; }

    void Take() { ++inUse_; }
    void Lend() { --inStack_, ++inUse_; }
    void Return() { --inUse_, ++inStack_; }
    /// An instance was destroyed, in use or waiting.
    void Drop(bool waiting) { --(waiting ? inStack_ : inUse_); }

private:
    std::string staticType_;
    int inUse_ = 0;
    int inStack_ = 0;
};

/// Every pool of the process, in the order they were made.
class PoolRegistry {
public:
    static const std::vector<const PoolCounter*>& Pools();
    /// One line for each pool, each after a line break: the kind, then its total, in use and waiting.
    static std::string Report();

private:
    friend class PoolCounter;
    static std::vector<const PoolCounter*>& List();
};

}  // namespace Vantor
