/*
 * Converts a received profile, whose network ids are JSON text; empty text or "[]" means no ids.
 */
#include "app/framework/server/responses.h"

#include "shared/storage/json.h"

namespace Vantor {

ProfileInfo ProfileResponseData::ToProfileInfo() const {
    ProfileInfo info{playerId, name, isRemoved, {}};
    if (!networkIds.empty() && networkIds != "[]") info.networkIds = JSON::Parse<decltype(info.networkIds)>(networkIds);
    return info;
}

}  // namespace Vantor
