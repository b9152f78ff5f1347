/*
 * Finds the route for a request and turns whatever its handler returns or throws into a Reply.
 * Dispatch checks the decoded path, lets Find try the routes in the order they were added, runs
 * the handler through Answer and labels the reply with the route's pattern. Patterns and request
 * paths are both cut up by Request::Segments, so they compare part by part.
 */
#include "server/router.h"

#include <algorithm>

#include "shared/encoding.h"
#include "shared/list.h"
#include "shared/log.h"
#include "shared/names.h"
#include "shared/storage/json_writer.h"
#include "shared/text.h"

namespace Vantor::Server {

namespace {

// No value means no match, while an empty list is a match without arguments.
std::optional<std::vector<std::string>> Match(const std::vector<std::string>& pattern,
                                              const std::vector<std::string>& path) {
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i >= pattern.size()) return std::nullopt;
        if (pattern[i] == "**") {
            arguments.insert(arguments.end(), path.begin() + static_cast<std::ptrdiff_t>(i), path.end());
            return arguments;
        }
        if (pattern[i].starts_with('{')) {
            arguments.push_back(path[i]);
        } else if (pattern[i] != path[i]) {
            return std::nullopt;
        }
    }
    return path.size() == pattern.size() ? std::optional(arguments) : std::nullopt;
}

// A NUL would end a file name early, and no name of ours holds a control character.
bool HasControlCharacter(const std::string& segment) {
    // Without the cast, the bytes of non-ASCII UTF-8 would be negative where char is signed, and
    // would count as control characters.
    return std::any_of(segment.begin(), segment.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Refusal is a std::exception as well, so its handler has to stand before the general one, or its
// status would be lost.
Reply Answer(const Router::Handler& handler, const Call& call) {
    try {
        return handler(call);
    } catch (const Refusal& refusal) {
        return Reply::Error(refusal.status, refusal.what());
    } catch (const JsonError& error) {
        return Reply::Error(400, error.what());
    } catch (const std::exception&) {
        Log::Exception("A request failed");
        // The client gets a fixed text here, not the exception's own message as in the cases
        // above.
        return Reply::Error(500, "internal error");
    }
}

}  // namespace

std::string Request::Header(std::string_view name) const {
    const auto* header = List::Find(headers, [&](const auto& entry) { return EqualsIgnoringCase(entry.first, name); });
    return header != nullptr ? header->second : "";
}

std::string Request::Query(std::string_view name) const {
    const auto mark = target.find('?');
    for (const std::string& parameter : Split(mark == std::string::npos ? "" : target.substr(mark + 1), '&')) {
        const auto sides = Split(parameter, '=');
        // Only the value is decoded; the name is compared as it was sent.
        if (sides.size() > 1 && sides[0] == name) return UnescapeUrl(sides[1]);
    }
    return "";
}

std::vector<std::string> Request::Segments() const {
    std::vector<std::string> segments;
    // Splitting comes before decoding, so an escaped slash stays inside its segment: "/a%2Fb/c"
    // gives "a/b" and "c".
    for (const std::string& segment : Split(target.substr(0, target.find('?')), '/')) {
        if (!segment.empty()) segments.push_back(UnescapeUrl(segment));
    }
    return segments;
}

Reply Reply::Error(int status, std::string_view why) {
    return {status, JsonWriter().BeginObject().Key("error").String(why).EndObject().Text()};
}

void Router::Add(std::string route, Handler handler) {
    const auto words = Split(route, ' ');
    // "GET /profiles/{playerId}/data" is kept whole as the name, with "GET" as the method and
    // three pattern parts. A route without a space makes at(1) throw while it is being added.
    routes_.push_back({std::move(route), words.at(0), Request{.target = words.at(1)}.Segments(), std::move(handler)});
}

Reply Router::Dispatch(const Request& request) const {
    const auto path = request.Segments();
    if (std::any_of(path.begin(), path.end(), HasControlCharacter)) {
        return Reply::Error(400, "a control character in the path");
    }
    // The ids that a path names are texts, which the databases keep only as UTF-8.
    if (!std::all_of(path.begin(), path.end(), [](const std::string& segment) { return IsUtf8(segment); })) {
        return Reply::Error(400, "the path is not UTF-8");
    }
    std::vector<std::string> arguments;
    const Route* const route = Find(request, arguments);
    if (route == nullptr) return Reply::Error(404, "not found");
    Reply reply = Answer(route->handler, {request, std::move(arguments)});
    // Skips the method and its space, so "GET /game" becomes "/game". Error replies from the
    // handler get the label too; the earlier returns keep "-".
    reply.route = route->name.substr(route->method.size() + 1);
    return reply;
}

std::string Router::Pattern(const Request& request) const {
    std::vector<std::string> arguments;
    const Route* const route = Find(request, arguments);
    return route != nullptr ? route->name.substr(route->method.size() + 1) : "-";
}

// The first fit wins, so a fixed pattern must be added before one with "{name}" that would also
// take its path.
const Router::Route* Router::Find(const Request& request, std::vector<std::string>& arguments) const {
    const auto path = request.Segments();
    for (const Route& route : routes_) {
        if (route.method != request.method) continue;
        if (auto matched = Match(route.pattern, path)) {
            arguments = std::move(*matched);
            // Points into routes_, which a later Add may reallocate, so no route may be added
            // while a request is being answered.
            return &route;
        }
    }
    return nullptr;
}

std::vector<std::pair<std::string, std::string>> Router::Patterns() const {
    std::vector<std::pair<std::string, std::string>> patterns;
    for (const Route& route : routes_) patterns.emplace_back(route.method, route.name.substr(route.method.size() + 1));
    return patterns;
}

}  // namespace Vantor::Server
