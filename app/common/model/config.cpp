/*
 * Holds the out-of-line methods of the configuration records: writing a build as JSON, filling the
 * server placeholders in the game's texts, composing the storage address and looking up ads.
 */
#include <fmt/format.h>

#include "app/common/model/ads_parameters.h"
#include "app/common/model/build_config.h"
#include "app/common/model/game_config.h"
#include "shared/list.h"
#include "shared/storage/json.h"

namespace Vantor {

std::string BuildConfig::ToString() const {
    return JSON::Stringify(*this);
}

// Trailing slashes are cut so that "{server}/x" does not end up with two. The placeholders are
// overwritten in place, so a second call with another address finds nothing left to replace.
void GameConfig::BindServer(std::string_view address, std::string_view secret) {
    while (address.ends_with('/')) address.remove_suffix(1);
    ForEachMember<GameConfig>([&](std::string_view, std::string GameConfig::* text, MemberFlags) {
        this->*text = ReplaceAll(ReplaceAll(this->*text, "{server}", address), "{secret}", secret);
    });
}

std::string GameConfig::GetAWSStorageURL(std::string_view appVersion) const {
    // Nothing separates the first three parts, so they must bring their own slashes: "a/", "b/",
    // "dev" and "1.2" give "a/b/dev/1.2/".
    return fmt::format("{}{}{}/{}/", storageApiUrl, storageApiUrlSuffix, clusterEnv, appVersion);
}

const AdsData* AdsParameters::GetAdsData(Placement placement) const {
    return List::Find(ads, [&](const AdsData& data) { return data.placement == placement; });
}

const AdsData* AdsParameters::GetAdsData(std::string_view placementId) const {
    return List::Find(ads, [&](const AdsData& data) { return data.placementId == placementId; });
}

}  // namespace Vantor
