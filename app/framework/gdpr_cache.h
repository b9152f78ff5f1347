#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "app/common/contracts/service_slots.h"
#include "app/framework/zeb_wrapper.h"
#include "shared/log.h"

namespace Vantor {

template <class T>
struct GdprCachedEvent {
    T event;
    std::function<void(T&)> onSend;  ///< optional; runs before the common step and may complete the item
};

/// Holds items in memory until the player gives analytics consent, and then sends them in order.
template <class T>
class GdprCache {
public:
    GdprCache(LifetimeRef lifetime, Late<ZEBWrapper> zeb, std::function<void(const T&)> onSend)
        : zeb_(zeb), onSend_(std::move(onSend)), lifetime_(lifetime) {}

    bool CanSend() const { return zeb_->GdprAccepted(); }

    void Init() {
        if (CanSend()) return SendCached();
        zeb_->OnGdprAccepted().Once(lifetime_, [this] { SendCached(); });
    }

    void Add(T item, std::function<void(T&)> onSend = {}) {
        GdprCachedEvent<T> cached{std::move(item), std::move(onSend)};
        if (CanSend()) return Send(cached);
        cache_.push_back(std::move(cached));
    }

private:
    void Send(GdprCachedEvent<T>& item) {
        if (item.onSend) item.onSend(item.event);
        onSend_(item.event);
    }

    void SendCached() {
        for (auto& item : std::exchange(cache_, {})) Log::Catch("Sending a held event", [&] { Send(item); });
    }

    Late<ZEBWrapper> zeb_;
    std::function<void(const T&)> onSend_;
    std::vector<GdprCachedEvent<T>> cache_;
    Lifetime lifetime_;
};

}  // namespace Vantor
