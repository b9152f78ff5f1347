#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/primitives.h"
#include "shared/core/lifetime.h"
#include "shared/core/task.h"

namespace Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The largest answers taken in: one that is parsed on the main thread, and a file of content.
constexpr std::size_t kSmallAnswerBytes = std::size_t{256} << 10;
constexpr std::size_t kContentAnswerBytes = std::size_t{8} << 20;

/// Names are compared without regard to case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);
/// An http or https address with a host, and without spaces or control characters.
bool IsWebAddress(std::string_view url);

struct HttpRequest {
    std::string url{};
    std::string method = "GET";
    HttpHeaders headers{};
    std::string body{};
    float timeoutSeconds = 30;  // for the whole exchange; 0 gives up only when it stalls
    /// A longer answer is refused, and the refusal is logged. The default suits answers that are read at once.
    std::size_t maxBodyBytes = kSmallAnswerBytes;
    /// Bytes of the answer so far, and in all (0 while unknown). Called on the main thread.
    std::function<void(int64_t received, int64_t total)> onProgress{};
};

struct HttpResponse {
    int status = 0;  // 0 when no whole answer came
    std::string body{};
    HttpHeaders headers{};
    std::string error{};  // why no answer came
    bool timedOut = false;

    bool Ok() const { return status >= 200 && status < 300; }
};

/// Certificates are checked. Redirects are followed, but `Authorization` is never passed on to another host.
class IHttp {
public:
    virtual ~IHttp() = default;
    /// `done` runs on the main thread in a later frame, also on failure. Ending the lifetime abandons the request.
    virtual void Send(LifetimeRef lifetime, HttpRequest request, std::function<void(HttpResponse)> done) = 0;
    /// Stalls the frame: for developer tools only.
    virtual HttpResponse SendBlocking(HttpRequest request) = 0;

    Task<HttpResponse> Fetch(LifetimeRef lifetime, HttpRequest request);

protected:
    /// The failure that stands for an answer longer than the request allows. Logs it.
    static HttpResponse Refused(const HttpRequest& request);
    /// Calls back unless the lifetime has ended, and logs what the callback throws.
    static void Hand(LifetimeRef lifetime, const std::function<void(HttpResponse)>& done, HttpResponse response);
};

}  // namespace Engine
