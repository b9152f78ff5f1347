#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shared/ordered_map.h"
#include "shared/storage/json_reader.h"

namespace Vantor::Server {

using namespace Jastrel::Shared;

struct Request {
    std::string method = "GET";
    std::string target;  ///< the path and the query, still percent-encoded
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The client's address, empty when unknown.
    std::string address;

    /// Empty when absent.
    std::string Header(std::string_view name) const;
    std::string Query(std::string_view name) const;
    /// The decoded parts of the path; doubled and closing slashes count for nothing.
    std::vector<std::string> Segments() const;
};

struct Reply {
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
    /// The pattern that matched. It is logged in place of the path, whose ids may be private.
    std::string route = "-";

    static Reply Empty(int status) { return {status, ""}; }
    static Reply Error(int status, std::string_view why);
};

/// Thrown by a handler to answer with an error.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& why) : std::runtime_error(why), status(status) {}
    int status;
};

/// A request that has matched a route.
struct Call {
    const Request& request;
    /// What stood for the pattern's "{name}" parts, in order; for a closing "**", every remaining segment.
    std::vector<std::string> arguments;

    /// A `JsonError` from reading it is answered with 400.
    JsonDocument Body() const { return JsonDocument::Parse(request.body, "body"); }
};

class Router {
public:
    using Handler = std::function<Reply(const Call&)>;

    /// `route` is a method and a pattern: "GET /profiles/{playerId}/data". The first that matches is taken.
    void Add(std::string route, Handler handler);

    /// Never throws.
    Reply Dispatch(const Request& request) const;
    /// The pattern of the route that would answer the request, "-" for none; for the log of a request that is refused
    /// before it reaches its route.
    std::string Pattern(const Request& request) const;

    /// Each route's method and pattern ("/profiles/{playerId}/data"), as its answers are labelled.
    std::vector<std::pair<std::string, std::string>> Patterns() const;

private:
    struct Route {
        std::string name;
        std::string method;
        std::vector<std::string> pattern;
        Handler handler;
    };

    const Route* Find(const Request& request, std::vector<std::string>& arguments) const;

    std::vector<Route> routes_;
};

}  // namespace Vantor::Server
