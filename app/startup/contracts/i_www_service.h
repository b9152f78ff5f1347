#pragma once

#include <functional>
#include <string>

#include "app/common/contracts/primitives.h"
#include "engine/platform/i_http.h"
#include "engine/platform/images.h"
#include "shared/ordered_map.h"

namespace Vantor {

using FormFields = OrderedMap<std::string, std::string>;

struct WebTarget {
    std::string url;
    HttpHeaders headers{};                     ///< one with an empty value is not sent
    std::string name{};                        ///< only a named request reports its time-out to analytics
    std::size_t maxBytes = kSmallAnswerBytes;  ///< a longer answer is refused
};

struct RequestResponse {
    bool succeed = false;  ///< a 2xx answer, in time
    int code = 0;          ///< 0 when no whole answer came
    std::string error;
    std::string body;
    std::int64_t time = 0;  ///< milliseconds
    std::string url;
};

/// Web requests with one time-out and no retries. Each ends in a later frame.
class IWwwService {
public:
    /// May be empty.
    using OnError = std::function<void(const std::string&)>;

    virtual ~IWwwService() = default;

    virtual void LoadText(LifetimeRef lifetime, std::string url, std::function<void(const std::string&)> onLoad,
                          OnError onError) = 0;
    /// Gives the decoded picture, for the caller to make a texture of.
    virtual void LoadTexture(LifetimeRef lifetime, std::string url, std::function<void(Bitmap)> onLoad,
                             OnError onError) = 0;

    virtual Task<RequestResponse> SendGetRequest(LifetimeRef lifetime, WebTarget target) = 0;
    virtual Task<RequestResponse> SendPostRequest(LifetimeRef lifetime, WebTarget target, FormFields postData) = 0;
    virtual Task<RequestResponse> SendJsonPostRequest(LifetimeRef lifetime, WebTarget target, std::string json) = 0;
};

}  // namespace Vantor
