/*
 * Plays the part of a network on a clock that is passed in. Send works out when a request falls
 * due and queues it; Deliver later asks the server function for the answer and calls back.
 * SendBlocking asks at once, without latency.
 */
#include "engine/platform/headless/scripted_http.h"

#include <memory>

#include "engine/platform/native/curl_http.h"

namespace Engine {

void ScriptedHttp::UseNetwork() {
    // std::function needs a copyable callable, hence the shared pointer.
    Serve([curl = std::make_shared<CurlHttp>()](const HttpRequest& request) { return curl->SendBlocking(request); });
}

void ScriptedHttp::Record(HttpRequest request) {
    request.onProgress = nullptr;
    requests_.push_back(std::move(request));
}

void ScriptedHttp::Send(LifetimeRef lifetime, HttpRequest request, std::function<void(HttpResponse)> done) {
    Record(request);
    // With a latency of 5 and a time-out of 3, the failure falls due after 3 seconds; a time-out
    // of 0 waits the full 5.
    const bool timesOut = request.timeoutSeconds > 0 && latency_ >= request.timeoutSeconds;
    const double due = clock_.Seconds() + (timesOut ? request.timeoutSeconds : latency_);
    pending_.push_back({lifetime, std::move(request), std::move(done), due, timesOut});
}

HttpResponse ScriptedHttp::SendBlocking(HttpRequest request) {
    Record(request);
    return Answer(request);
}

HttpResponse ScriptedHttp::Answer(const HttpRequest& request) const {
    if (!server_ || device_.Network() == Reachability::NotReachable) return {.error = "Couldn't connect to server"};
    HttpResponse response = server_(request);
    return response.body.size() > request.maxBodyBytes ? Refused(request) : response;
}

void ScriptedHttp::Deliver() {
    // By index: callbacks may send more, and those wait for the next frame.
    for (size_t i = 0, left = pending_.size(); left > 0; --left) {
        if (pending_[i].due > clock_.Seconds()) {
            ++i;
            continue;
        }
        // Taken out before any callback runs, as a callback that sends grows pending_ and can move
        // its elements. After the erase, index i names the next request.
        const Pending due = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<ptrdiff_t>(i));
        if (!due.lifetime.Alive()) continue;

        HttpResponse response =
            due.timesOut ? HttpResponse{.error = "Timeout was reached", .timedOut = true} : Answer(due.request);
        const auto size = static_cast<int64_t>(response.body.size());
        if (due.request.onProgress && size > 0) due.request.onProgress(size, size);
        Hand(due.lifetime, due.done, std::move(response));
    }
}

}  // namespace Engine
