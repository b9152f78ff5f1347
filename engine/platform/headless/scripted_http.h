#pragma once

#include <vector>

#include "engine/platform/i_http.h"
#include "engine/platform/system.h"

namespace Engine {

/// Answers on the stepped clock, so a test sees the same frames every time. Until it is given a server, and while the
/// device is offline, every request fails.
class ScriptedHttp final : public IHttp {
public:
    using Server = std::function<HttpResponse(const HttpRequest&)>;

    ScriptedHttp(const IClock& clock, const IDevice& device) : clock_(clock), device_(device) {}

    void Serve(Server server) { server_ = std::move(server); }
    /// Really sends the requests; the frame in which an answer is due waits for it.
    void UseNetwork();
    /// How long the answers to later requests take. Beyond a request's time-out, it times out.
    void SetLatency(double seconds) { latency_ = seconds; }
    /// Everything that was asked, oldest first.
    const std::vector<HttpRequest>& Requests() const { return requests_; }

    void Send(LifetimeRef lifetime, HttpRequest request, std::function<void(HttpResponse)> done) override;
    HttpResponse SendBlocking(HttpRequest request) override;
    void Deliver();
    bool Busy() const { return !pending_.empty(); }

private:
    struct Pending {
        LifetimeRef lifetime;
        HttpRequest request;
        std::function<void(HttpResponse)> done;
        double due = 0;
        bool timesOut = false;
    };

    void Record(HttpRequest request);
    HttpResponse Answer(const HttpRequest& request) const;

    const IClock& clock_;
    const IDevice& device_;
    Server server_;
    double latency_ = 0;
    std::vector<HttpRequest> requests_;
    std::vector<Pending> pending_;
};

}  // namespace Engine
