#pragma once

#include <optional>
#include <string>

#include "app/framework/core/dispatch.h"
#include "shared/enum_names.h"
#include "shared/ordered_map.h"

namespace Vantor {

CARPOOL_ENUM(GameServerResponseStatus, NotInitialized, Success, Failed);
CARPOOL_ENUM(ProfileDataEditStatus, NotInitialized, Success, Failed, Conflict, InvalidKey);
CARPOOL_ENUM(NetworkProvider, ZEB, Custom, Facebook, GooglePlay, GameCenter, GameCircle, SIWA, KRS_ID);

constexpr int kUninitializedCode = 503;

/// As it is made, it is the answer of a service that has not started.
template <class Status>
struct GameServerResponse {
    Status status = Status::NotInitialized;
    int responseCode = kUninitializedCode;  ///< the HTTP status

    bool IsSuccess() const { return status == Status::Success; }
    bool IsNetworkError() const { return responseCode == 0; }
};

using ServerResponse = GameServerResponse<GameServerResponseStatus>;
using DataSetResponse = GameServerResponse<ProfileDataEditStatus>;

template <class Data>
struct DataResponse : ServerResponse {
    std::optional<Data> data{};  ///< there exactly on success
};

using DataFieldResponse = DataResponse<std::string>;

struct ProfileInfo {
    std::string playerId;
    std::string name;
    bool isRemoved = false;
    OrderedMap<NetworkProvider, std::string> networkIds;
};

/// A profile as the server sends it.
struct ProfileResponseData {
    std::string playerId;
    std::string name;
    std::string country;
    bool isRemoved = false;
    std::string networkIds;  ///< JSON text

    /// Throws when the network ids are malformed.
    ProfileInfo ToProfileInfo() const;

    static void Members(auto& member) {
        member("playerId", &ProfileResponseData::playerId);
        member("name", &ProfileResponseData::name);
        member("country", &ProfileResponseData::country);
        member("isRemoved", &ProfileResponseData::isRemoved);
        member("networkIds", &ProfileResponseData::networkIds);
    }
};

}  // namespace Vantor
