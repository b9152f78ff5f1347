#pragma once

#include "app/framework/server/responses.h"
#include "app/framework/z_framework.h"
#include "engine/platform/i_http.h"
#include "shared/storage/json_reader.h"

namespace Vantor {

struct GameServerBaseConfig;

struct RequestData {
    std::string method;
    std::string url;  ///< the service's address
    std::string api;  ///< the route below it
    std::string token;
    std::string postData;
    int timeout = 0;
    int errorRetryLimit = 0;
    float errorRetryWait = 0;
    HttpHeaders headers;
};

class RouteBuilder {
public:
    explicit RouteBuilder(std::string path) : value_(std::move(path)) {}

    /// Replaces a placeholder, such as "{playerId}", by the percent-encoded value.
    RouteBuilder& Set(std::string_view pattern, std::string_view value);
    RouteBuilder& Set(std::string_view pattern, int value) { return Set(pattern, std::to_string(value)); }
    /// Appends a query parameter.
    RouteBuilder& Query(std::string_view name, std::string_view value);
    const std::string& Value() const { return value_; }

private:
    std::string value_;
};

namespace GameServerUtils {

constexpr int kServerErrorThreshold = 500;

inline RouteBuilder CreateRoute(std::string path) {
    return RouteBuilder(std::move(path));
}

RequestData CreateRequestData(const GameServerBaseConfig& config, std::string method, std::string route,
                              HttpHeaders headers = {});

/// Sends again after a server error, up to the request's limit. Without a server address it fails in the next frame.
void AsyncRequest(ZFramework& framework, LifetimeRef lifetime, RequestData data, ResultHandler<HttpResponse> response);

ServerResponse ToServerResponse(const HttpResponse& http);

/// Hands a successful answer's JSON to `read`. An answer that cannot be read is a failure.
ServerResponse ReadAnswer(const HttpResponse& http, const std::function<void(const JsonReader&)>& read);

template <class Data, class Read>
DataResponse<Data> ReadData(const HttpResponse& http, Read read) {
    std::optional<Data> data;
    const ServerResponse response = ReadAnswer(http, [&](const JsonReader& json) { data = read(json); });
    return {response, std::move(data)};
}

}  // namespace GameServerUtils

}  // namespace Vantor
