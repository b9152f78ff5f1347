#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/model/primitives.h"
#include "app/social/model/graph_records.h"
#include "shared/date_time.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(PlayerRequestType, UNSUPPORTED, HEART_ASK, HEART_ASK_REPLY);

/// A request that a friend has sent to the player.
struct RequestModel {
    std::string id;
    std::string fromPlayerId;
    std::string fromPlayerName;
    DateTime creationTime;
    PlayerRequestType type = PlayerRequestType::UNSUPPORTED;

    /// A request whose time cannot be read is UNSUPPORTED.
    static RequestModel From(const FbRequest& request);

    /// How old it is, in milliseconds.
    std::int64_t Age(std::int64_t now) const { return now - creationTime.unixMilliseconds; }
    std::string ToString(std::int64_t now) const;
};

struct PlayerRequest {
    PlayerRequestType alias = PlayerRequestType::UNSUPPORTED;
    std::int64_t lifeTime = 0;

    static void Members(auto& member) {
        member("alias", &PlayerRequest::alias);
        member("lifeTime", &PlayerRequest::lifeTime);
    }
};

struct PlayerRequestTypesConfig {
    static constexpr std::string_view kFileName = "PlayerRequestsTypesConfig";

    std::vector<PlayerRequest> requestTypes;

    static void Members(auto& member) { member("requestTypes", &PlayerRequestTypesConfig::requestTypes); }
};

}  // namespace Vantor
