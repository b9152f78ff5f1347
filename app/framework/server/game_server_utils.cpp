/*
 * Builds requests to the game server, sends them with retries and turns the answers into typed
 * responses. A route made with RouteBuilder goes into CreateRequestData, AsyncRequest sends the
 * result, and ReadAnswer reads the HTTP answer that comes back. Failures found before sending
 * arrive through the same callback as real answers, and the callback is skipped once its lifetime
 * has ended.
 */
#include "app/framework/server/game_server_utils.h"

#include <fmt/format.h>

#include "app/framework/core/configs.h"
#include "app/framework/core/z_log.h"
#include "engine/platform/i_platform.h"
#include "shared/encoding.h"
#include "shared/log.h"
#include "shared/text.h"

namespace Vantor {

RouteBuilder& RouteBuilder::Set(std::string_view pattern, std::string_view value) {
    value_ = ReplaceAll(value_, pattern, EscapeUrl(value));
    return *this;
}

// The first parameter is joined with '?', later ones with '&': "list" becomes
// "list?from=0&count=20". Only the value is escaped, so the name must already be fit for a URL.
RouteBuilder& RouteBuilder::Query(std::string_view name, std::string_view value) {
    value_ += fmt::format("{}{}={}", Contains(value_, "?") ? '&' : '?', name, EscapeUrl(value));
    return *this;
}

namespace GameServerUtils {

namespace {

// Joins address and route with one slash if the address lacks it: "host/v1" and "profile" give
// "host/v1/profile". The route should not begin with a slash of its own.
HttpRequest ToHttp(const RequestData& data) {
    HttpRequest request{.url = data.url + (data.url.ends_with('/') ? "" : "/") + data.api,
                        .method = data.method,
                        .headers = data.headers,
                        .body = data.postData,
                        .timeoutSeconds = static_cast<float>(data.timeout)};
    if (!data.token.empty()) request.headers.emplace_back("Authorization", data.token);
    if (!data.postData.empty()) request.headers.emplace_back("Content-Type", "application/json");
    return request;
}

}  // namespace

// The body starts empty, and the caller fills in `postData` where the request needs one.
RequestData CreateRequestData(const GameServerBaseConfig& config, std::string method, std::string route,
                              HttpHeaders headers) {
    return {.method = std::move(method),
            .url = config.ServerUrl(),
            .api = std::move(route),
            .token = config.ValidationToken(),
            .postData = {},
            .timeout = config.connectionTimeOut,
            .errorRetryLimit = config.errorRetryCount,
            .errorRetryWait = config.errorRetryWait,
            .headers = std::move(headers)};
}

// The callbacks keep a reference to the framework, which must outlive the request.
void AsyncRequest(ZFramework& framework, LifetimeRef lifetime, RequestData data, ResultHandler<HttpResponse> response) {
    if (!IsWebAddress(data.url)) {
        // Deferred, so that the caller's code after this call runs before the response does.
        return framework.After(lifetime, 0, [lifetime, response] {
            Dispatch(lifetime, response, HttpResponse{.error = "There is no server"});
        });
    }
    HttpRequest request = ToHttp(data);
    // The framework may change the configured timeout, and a result of zero or less means that
    // nothing is sent. A retry comes through here again and gets a fresh value, since `data` keeps
    // the configured one.
    request.timeoutSeconds = static_cast<float>(framework.RequestTimeout(request.timeoutSeconds));
    if (request.timeoutSeconds <= 0) {
        return framework.After(lifetime, 0, [lifetime, response] {
            Dispatch(lifetime, response, HttpResponse{.error = "No time is left for the request", .timedOut = true});
        });
    }
    auto onAnswer = [&framework, lifetime, data, response, url = request.url](const HttpResponse& http) mutable {
        // The limit counts retries, not sends: with 2, a server that keeps answering 500 is asked
        // three times, and the third answer is handed on. Other statuses, such as 404, are handed
        // on at once and use up no retry.
        if (http.status >= kServerErrorThreshold && data.errorRetryLimit-- > 0) {
            return framework.After(lifetime, data.errorRetryWait, [&framework, lifetime, data, response] {
                AsyncRequest(framework, lifetime, data, response);
            });
        }
        framework.Logger().Info("GameServerUtils", fmt::format("{} {} {}", data.method, url, http.status));
        Dispatch(lifetime, response, http);
    };
    framework.Platform().Http().Send(lifetime, std::move(request), std::move(onAnswer));
}

ServerResponse ToServerResponse(const HttpResponse& http) {
    return {http.Ok() ? GameServerResponseStatus::Success : GameServerResponseStatus::Failed, http.status};
}

// The HTTP status is kept even when the JSON is unreadable, so a response can be Failed with code
// 200. Exceptions other than JsonError pass through to the caller.
ServerResponse ReadAnswer(const HttpResponse& http, const std::function<void(const JsonReader&)>& read) {
    try {
        if (http.Ok()) read(JsonDocument::Parse(http.body).Root());
        return ToServerResponse(http);
    } catch (const JsonError&) {
        // The parser's message quotes the answer, which may be private.
        Log::Warning("[GameServerUtils] The server's answer cannot be read");
        return {GameServerResponseStatus::Failed, http.status};
    }
}

}  // namespace GameServerUtils

}  // namespace Vantor
