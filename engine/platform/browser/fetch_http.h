#pragma once

#include <deque>
#include <memory>

#include "engine/platform/i_http.h"

namespace Engine {

/// The browser's fetch: asynchronous only, since the page's one thread must never wait.
class FetchHttp final : public IHttp {
public:
    FetchHttp();
    ~FetchHttp() override;

    void Send(LifetimeRef lifetime, HttpRequest request, std::function<void(HttpResponse)> done) override;
    /// Throws: a page cannot stall for an answer.
    HttpResponse SendBlocking(HttpRequest request) override;

    void Deliver();
    bool Busy() const;

    struct Exchange;

private:
    std::shared_ptr<std::deque<std::shared_ptr<Exchange>>> finished_;
    int underway_ = 0;
};

}  // namespace Engine
