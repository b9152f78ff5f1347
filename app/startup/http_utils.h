#pragma once

#include "app/startup/contracts/i_http_service.h"

namespace Engine {
class IHttp;
}  // namespace Engine

namespace Vantor {

struct GameConfig;
class UrlBuilderService;

namespace HttpUtils {

/// Leaves out those with an empty value.
void AttachHttpRequestHeaders(HttpRequest& webRequest, const HttpHeaders& headers);

/// Gives the answer's bytes, or throws. It stalls the frame, so it is for the developer tools only.
std::string Get(const GameConfig& config, const UrlBuilderService& urls, IHttp& http, const IHttpRequest& request);

}  // namespace HttpUtils

}  // namespace Vantor
