/*
 * Sends GET, form and JSON requests and turns each outcome into a RequestResponse. The public
 * senders build an HttpRequest and pass it to Perform, which times the exchange, while Fetch sets
 * the time limit or refuses to send. LoadText and LoadTexture sit on top of SendGetRequest and
 * split the result into two callbacks. Failures of the exchange come back as fields of the
 * response, so callers check succeed.
 */
#include "app/startup/www_service.h"

#include "app/foundation/rx_service.h"
#include "app/foundation/time_utils.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "app/startup/http_utils.h"
#include "engine/platform/i_platform.h"
#include "shared/encoding.h"
#include "shared/text.h"

namespace Vantor {

namespace {

constexpr char kHeaderContentType[] = "Content-Type";
constexpr char kContentTypeApplicationXWwwFormUrlencoded[] = "application/x-www-form-urlencoded";
constexpr char kContentTypeApplicationJson[] = "application/json";

HttpRequest MakeGet(const WebTarget& target) {
    HttpRequest request{.url = target.url, .maxBodyBytes = target.maxBytes};
    HttpUtils::AttachHttpRequestHeaders(request, target.headers);
    return request;
}

HttpRequest MakePost(const WebTarget& target, std::string contentType, std::string body) {
    HttpRequest request = MakeGet(target);
    request.method = "POST";
    request.body = std::move(body);
    // The target's own headers may already hold a content type in another letter case. Removing it
    // first leaves exactly one, and it matches the body.
    std::erase_if(request.headers,
                  [](const auto& header) { return EqualsIgnoringCase(header.first, kHeaderContentType); });
    request.headers.emplace_back(kHeaderContentType, std::move(contentType));
    return request;
}

// Called for failed requests only. An answer that is Ok yet failed can only have been late, hence
// the timeout text; a status of 404 without an error text gives "HTTP 404".
std::string ErrorOf(const HttpResponse& answer) {
    if (!answer.error.empty()) return answer.error;
    return answer.Ok() ? "Request timeout" : "HTTP " + std::to_string(answer.status);
}

}  // namespace

void WwwService::LoadText(LifetimeRef lifetime, std::string url, std::function<void(const std::string&)> onLoad,
                          OnError onError) {
    SendGetRequest(lifetime, {std::move(url)}).Then(lifetime, [onLoad, onError](const RequestResponse& response) {
        if (response.succeed) return onLoad(response.body);
        // onError may be empty, but onLoad is called unchecked and must be set.
        if (onError) onError(response.error);
    });
}

void WwwService::LoadTexture(LifetimeRef lifetime, std::string url, std::function<void(Bitmap)> onLoad,
                             OnError onError) {
    LoadPicture(std::move(lifetime), std::move(url), std::move(onLoad), std::move(onError));
}

Task<RequestResponse> WwwService::SendGetRequest(LifetimeRef lifetime, WebTarget target) {
    return Perform(std::move(lifetime), MakeGet(target), target.name);
}

Task<RequestResponse> WwwService::SendPostRequest(LifetimeRef lifetime, WebTarget target, FormFields postData) {
    std::vector<std::string> pairs;
    // Keys and values are escaped before joining, so an & or = inside a value cannot split the
    // pair: "a&b" is sent as "a%26b".
    for (const auto& [key, value] : postData) pairs.push_back(EscapeUrl(key) + "=" + EscapeUrl(value));
    return Perform(std::move(lifetime), MakePost(target, kContentTypeApplicationXWwwFormUrlencoded, Join(pairs, "&")),
                   target.name);
}

Task<RequestResponse> WwwService::SendJsonPostRequest(LifetimeRef lifetime, WebTarget target, std::string json) {
    // The empty name keeps late JSON posts out of the timeout report, as Perform reports named
    // requests only.
    return Perform(std::move(lifetime), MakePost(target, kContentTypeApplicationJson, std::move(json)), {});
}

Task<> WwwService::LoadPicture(LifetimeRef lifetime, std::string url, std::function<void(Bitmap)> onLoad,
                               OnError onError) {
    RequestResponse response =
        co_await SendGetRequest(lifetime, {.url = std::move(url), .maxBytes = kContentAnswerBytes});
    // Kept outside the try, so that an exception from onLoad is not caught below and passed to
    // onError as a failed load.
    std::optional<Bitmap> picture;
    try {
        // Thrown so that a failed request and a failed decoding reach onError by the same path.
        if (!response.succeed) throw std::runtime_error(response.error);
        picture = co_await peers_.rx.ComputeAsync(
            lifetime,
            [&codec = peers_.platform.Images(), bytes = std::move(response.body)] { return codec.Decode(bytes); });
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
    }
    if (picture) onLoad(std::move(*picture));
}

Task<HttpResponse> WwwService::Fetch(LifetimeRef lifetime, HttpRequest request) const {
    const ZFramework& framework = *peers_.framework;
    // timeout_ is in milliseconds and RequestTimeout works in seconds, so 15000 goes in as 15.0. A
    // result of zero or less means that nothing is sent.
    request.timeoutSeconds =
        static_cast<float>(framework.RequestTimeout(static_cast<double>(timeout_) / kMillisecondsPerSecond));
    if (request.timeoutSeconds > 0) return peers_.platform.Http().Fetch(lifetime, std::move(request));
    // The refusal arrives through a task, like a real answer, and is marked timedOut so that
    // Perform treats it as late.
    Completion<HttpResponse> done(lifetime);
    peers_.framework->After(lifetime, 0, [done] {
        done.Complete(HttpResponse{.error = "No time is left for the request", .timedOut = true});
    });
    return done.GetTask();
}

Task<RequestResponse> WwwService::Perform(LifetimeRef lifetime, HttpRequest request, std::string name) {
    TimeUtils& clock = peers_.clock;
    const std::int64_t start = clock.Time();

    RequestResponse response;
    // Copied before the request is moved into Fetch on the next line.
    response.url = request.url;
    HttpResponse answer = co_await Fetch(lifetime, std::move(request));
    response.time = clock.Time() - start;
    // An answer can be late without the platform saying so: with a limit of 10000, a 200 that took
    // exactly 10000 ms fails. Its code and body are still handed over.
    const bool late = answer.timedOut || response.time >= timeout_;
    response.succeed = answer.Ok() && !late;
    response.code = answer.status;
    if (!response.succeed) response.error = ErrorOf(answer);
    response.body = std::move(answer.body);
    if (late && !name.empty()) ReportTimeout(name, response.time);
    co_return response;
}

void WwwService::ReportTimeout(const std::string& name, std::int64_t elapsed) const {
    const ZFramework& framework = *peers_.framework;
    // Timeouts that happen before this analytics is initialized are dropped, not queued.
    if (!framework.AnalyticsVDA().IsInitialized()) return;
    AnalyticsEvent event = AnalyticsEvent::Create("request_timeout").value();
    framework.Analytics().LogEvent(event.ST1("technical").ST2(name).Parameter("duration", elapsed).Anonymize(),
                                   {kVdaSink});
}

}  // namespace Vantor
