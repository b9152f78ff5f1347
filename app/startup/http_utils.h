#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/startup/contracts/i_http_service.h"

namespace Vantor {

namespace HttpUtils {

/// Leaves out those with an empty value.
void AttachHttpRequestHeaders(HttpRequest& webRequest, const HttpHeaders& headers);

/// Gives the answer's bytes, or throws. It stalls the frame, so it is for the developer tools only.
std::string Get(const IApplicationServices& services, const IHttpRequest& request);

}  // namespace HttpUtils

}  // namespace Vantor
