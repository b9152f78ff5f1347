#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

/// Which content the storage holds, or the device has.
struct Versions {
    static constexpr std::string_view kTypeName = "Versions";

    int version = 0;  ///< of the settings
    std::string bundleVersion;
    std::string applicationVersion;
    double levelVersion = 0;
    /// The bake's digest of the content. It tells two contents of one version apart.
    std::string fingerprint;
    /// On a device only: that of the app's built-in content at the time when this one was stored.
    std::string buildFingerprint;

    static void Members(auto& member) {
        member("version", &Versions::version);
        member("bundleVersion", &Versions::bundleVersion);
        member("applicationVersion", &Versions::applicationVersion);
        member("levelVersion", &Versions::levelVersion);
        member("fingerprint", &Versions::fingerprint);
        member("buildFingerprint", &Versions::buildFingerprint);
    }
};

struct ForceUpdateConfig {
    static constexpr std::string_view kTypeName = "ForceUpdateConfig";

    std::vector<std::string> voluntaryUpdateVersions;
    int updateCoinsQuantity = 0;
    std::string configVersion;

    static void Members(auto& member) {
        member("VoluntaryUpdateVersions", &ForceUpdateConfig::voluntaryUpdateVersions);
        member("UpdateCoinsQuantity", &ForceUpdateConfig::updateCoinsQuantity);
        member("ConfigVersion", &ForceUpdateConfig::configVersion);
    }
};

CARPOOL_ENUM(TestTarget, New, Old);

struct AbTest {
    int id = 0;
    int percentage = 0;
    TestTarget target = TestTarget::New;

    static void Members(auto& member) {
        member("Id", &AbTest::id);
        member("percentage", &AbTest::percentage);
        member("target", &AbTest::target);
    }
};

}  // namespace Vantor
