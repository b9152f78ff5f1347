#include "app/startup/http_utils.h"

#include "app/startup/http_service.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

void HttpUtils::AttachHttpRequestHeaders(HttpRequest& webRequest, const HttpHeaders& headers) {
    for (const auto& header : headers) {
        if (!header.second.empty()) webRequest.headers.push_back(header);
    }
}

std::string HttpUtils::Get(const IApplicationServices& services, const IHttpRequest& request) {
    HttpRequest webRequest{.url = services.Get<UrlBuilderService>().CreateURL(request),
                           .maxBodyBytes = request.MaxAnswerBytes()};
    AttachHttpRequestHeaders(webRequest, request.Headers(services.GameConfig()));
    HttpResponse response = services.Platform().Http().SendBlocking(std::move(webRequest));
    if (!response.Ok()) throw HttpException(request);
    return std::move(response.body);
}

}  // namespace Vantor
