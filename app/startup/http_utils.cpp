/*
 * Sends a request and blocks the calling thread until its answer is there.
 */
#include "app/startup/http_utils.h"

#include "app/startup/http_service.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

void HttpUtils::AttachHttpRequestHeaders(HttpRequest& webRequest, const HttpHeaders& headers) {
    for (const auto& header : headers) {
        if (!header.second.empty()) webRequest.headers.push_back(header);
    }
}

std::string HttpUtils::Get(const GameConfig& config, const UrlBuilderService& urls, IHttp& http,
                           const IHttpRequest& request) {
    HttpRequest webRequest{.url = urls.CreateURL(request), .maxBodyBytes = request.MaxAnswerBytes()};
    AttachHttpRequestHeaders(webRequest, request.Headers(config));
    HttpResponse response = http.SendBlocking(std::move(webRequest));
    // The exception names the request but does not carry the status code.
    if (!response.Ok()) throw HttpException(request);
    // The body is a member of a local, which is not moved by itself on return; without the move it
    // would be copied.
    return std::move(response.body);
}

}  // namespace Vantor
