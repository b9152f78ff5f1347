/*
 * Holds what the HTTP clients share: header lookup, the address check, and the steps around a
 * request's end. Fetch turns the callback of Send into a task; Refused and Hand let each client
 * fail and call back in the same way.
 */
#include "engine/platform/i_http.h"

#include <algorithm>

#include <fmt/format.h>

#include "shared/log.h"
#include "shared/text.h"

namespace Engine {

// The first match wins where a name occurs twice, and the caller gets a copy.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

bool IsWebAddress(std::string_view url) {
    // With https, split is 5 and rest starts at 8. A rest that is empty or starts with a slash
    // names no host and is turned down.
    const size_t split = url.find("://");
    if (split == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, split);
    const std::string_view rest = url.substr(split + 3);
    return (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) && !rest.empty() &&
           rest.front() != '/' &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

HttpResponse IHttp::Refused(const HttpRequest& request) {
    Log::Warning(
        fmt::format("Refused the answer from {}: it is longer than {} bytes", request.url, request.maxBodyBytes));
    return {.error = fmt::format("The answer is longer than {} bytes", request.maxBodyBytes)};
}

void IHttp::Hand(LifetimeRef lifetime, const std::function<void(HttpResponse)>& done, HttpResponse response) {
    if (lifetime.Alive() && done) Log::Catch("After an HTTP request", [&] { done(std::move(response)); });
}

Task<HttpResponse> IHttp::Fetch(LifetimeRef lifetime, HttpRequest request) {
    Completion<HttpResponse> done(lifetime);
    Send(lifetime, std::move(request), [done](HttpResponse response) { done.Complete(std::move(response)); });
    return done.GetTask();
}

}  // namespace Engine
