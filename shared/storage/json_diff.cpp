/*
 * Walks two trees together and builds a tree of their differences. FindDiff chooses a helper by
 * the kinds of both sides, and the helpers for objects and arrays call it again for the children
 * they can pair. An empty result means that nothing is reported, and the level above leaves it
 * out.
 */
#include "shared/storage/json_diff.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "shared/list.h"

namespace Jastrel::Shared {
namespace {

bool Same(const Json& a, const Json& b) {
    // An ordered_json compares keys in order, while nlohmann::json sorts them, so both sides are
    // converted first.
    return nlohmann::json(a) == nlohmann::json(b);
}

void AddUnlessEmpty(Json& diff, const std::string& key, Json value) {
    if (!value.empty()) diff[key] = std::move(value);
}

Json ItemsOnlyIn(const Json& list, const Json& other) {
    Json only = Json::array();
    for (const Json& item : list) {
        const auto isItem = [&](const Json& candidate) { return Same(candidate, item); };
        // Each distinct item is listed once and copies are not counted: [1,1,2] against [1,2]
        // gives nothing either way, and only the sizes "3 2" show the difference.
        if (!List::Any(other, isItem) && !List::Any(only, isItem)) only.push_back(item);
    }
    return only;
}

Json DiffOfObjects(const Json& left, const Json& right) {
    Json diff = Json::object();
    for (const auto& [key, value] : left.items()) {
        if (!right.contains(key)) diff[key]["<-"] = value;
    }
    for (const auto& [key, value] : right.items()) {
        if (!left.contains(key)) diff[key]["->"] = value;
    }
    for (const auto& [key, value] : left.items()) {
        if (right.contains(key)) AddUnlessEmpty(diff, key, FindDiff(value, right[key]));
    }
    return diff;
}

Json DiffOfArrays(const Json& left, const Json& right) {
    Json diff = Json::object();
    if (left.size() == right.size()) {
        // Position decides: [1,2] against [2,1] reports both indexes.
        for (std::size_t i = 0; i < left.size(); ++i)
            AddUnlessEmpty(diff, std::to_string(i), FindDiff(left[i], right[i]));
    } else {
        AddUnlessEmpty(diff, "<-", ItemsOnlyIn(left, right));
        AddUnlessEmpty(diff, "->", ItemsOnlyIn(right, left));
        diff["size + vs -"] = fmt::format("{} {}", left.size(), right.size());
    }
    return diff;
}

}  // namespace

Json FindDiff(const Json& left, const Json& right) {
    if (left.is_object() && right.is_object()) return DiffOfObjects(left, right);
    if (left.is_array()) return right.is_array() ? DiffOfArrays(left, right) : Json::object();
    return left == right ? Json::object() : Json{{"<-", left}, {"->", right}};
}

}  // namespace Jastrel::Shared
