/*
 * Runs HTTP exchanges either blocking or queued with a callback; while Busy, Deliver must keep
 * being called for the queued ones to advance and report.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/i_http.h"

namespace Engine {

class CurlHttp final : public IHttp {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Send(LifetimeRef lifetime, HttpRequest request, std::function<void(HttpResponse)> done) override;
    HttpResponse SendBlocking(HttpRequest request) override;

    /// Moves every exchange on without waiting, then reports progress and results.
    void Deliver();
    bool Busy() const { return !pending_.empty(); }

private:
    class Exchange;
    struct Pending {
        LifetimeRef lifetime;
        std::function<void(HttpResponse)> done;
        // Incomplete here, so the destructor has to be defined where Exchange is complete.
        std::unique_ptr<Exchange> exchange;
    };

    void Pump();

    void* multi_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace Engine
