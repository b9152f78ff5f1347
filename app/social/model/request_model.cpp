/*
 * Turns a graph request into the game's own model, keeping the id and sender even when the time or
 * kind cannot be read.
 */
#include "app/social/model/request_model.h"

#include <fmt/format.h>

namespace Vantor {

namespace {

// The length is checked before parsing: the shape has 24 characters, so a time ending in Z, with
// 20, is refused.
std::optional<DateTime> ParseCreatedTime(std::string_view text) {
    constexpr std::string_view kShape = "yyyy-MM-ddTHH:mm:ss+0000";
    if (text.size() != kShape.size() || !text.ends_with("+0000")) return std::nullopt;
    return DateTime::Parse(text);
}

}  // namespace

RequestModel RequestModel::From(const FbRequest& request) {
    RequestModel model;
    model.id = request.id;
    if (request.from) {
        model.fromPlayerId = request.from->id;
        model.fromPlayerName = request.from->name;
    }
    if (const auto created = ParseCreatedTime(request.createdTime)) {
        model.creationTime = *created;
        // Missing data and an unknown name both end as UNSUPPORTED.
        model.type = ParseEnum<PlayerRequestType>(request.data.value_or("")).value_or(PlayerRequestType::UNSUPPORTED);
    }
    return model;
}

std::string RequestModel::ToString(std::int64_t now) const {
    return fmt::format("RequestModel '{}', '{}', '{}', '{}', '{}', '{}'", id, creationTime.ToString(), Age(now),
                       fromPlayerId, fromPlayerName, EnumName(type));
}

}  // namespace Vantor
