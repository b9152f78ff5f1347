#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/scene/scene.h"
#include "shared/log.h"

namespace Vantor {

/// Keeps every logged error until a test asks for it.
class LogService {
public:
    enum class Type { Error = 0, Exception = 4 };

    struct Entry {
        std::string condition;
        Type type = Type::Error;
    };

    explicit LogService(Scene& scene) {
        // The scene raises this just after it has logged what a callback threw.
        scene.OnError().Subscribe(lifetime_, [this](const std::string&) {
            const std::lock_guard lock(mutex_);
            if (!logs_.empty()) logs_.back().type = Type::Exception;
        });
    }

    /// Takes the newest.
    Entry PopLastLog() {
        const std::lock_guard lock(mutex_);
        if (logs_.empty()) return {"No errors"};
        Entry newest = std::move(logs_.back());
        logs_.pop_back();
        return newest;
    }

private:
    void OnLogReceived(std::string_view message) {
        const std::lock_guard lock(mutex_);
        logs_.push_back({std::string(message)});
    }

    std::mutex mutex_;  // workers log too
    std::vector<Entry> logs_;
    Log::ErrorWatch watch_{[this](std::string_view message) { OnLogReceived(message); }};
    Lifetime lifetime_;
};

}  // namespace Vantor
