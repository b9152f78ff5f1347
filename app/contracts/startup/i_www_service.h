#pragma once

#include <functional>
#include <string>

#include "app/contracts/primitives.h"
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

}  // namespace Vantor
