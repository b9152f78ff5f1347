#pragma once

#include <string>
#include <utility>
#include <vector>

#include "server/backend.h"

namespace Testing {

/// Asks the backend as a device of the game would, with the server's secret: `route` is the method and the target,
/// "POST /profiles/session".
inline Vantor::Server::Reply Ask(const Vantor::Server::Backend& backend, const std::string& route, std::string body,
                                 const std::string& deviceToken,
                                 std::vector<std::pair<std::string, std::string>> headers = {}) {
    headers.emplace_back("authorization", "secret");
    headers.emplace_back("X-Device-Token", deviceToken);
    const auto space = route.find(' ');
    return backend.Handle({route.substr(0, space), route.substr(space + 1), std::move(headers), std::move(body)});
}

}  // namespace Testing
