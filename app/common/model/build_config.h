/*
 * Keeps the facts about one build in a plain record whose fields all start empty, false or zero.
 * Members is the single listing of those fields, and it hands them to whatever visitor it is
 * given. ToString turns the record into JSON text.
 */
#pragma once

#include <string>

namespace Vantor {

struct BuildConfig {
    std::string env;
    std::string clientVersion;
    // The booleans and the integer need their initialisers, without which a default-initialised
    // record would hold indeterminate values. The strings start empty by themselves.
    bool debugMode = false;

    // Install attribution.
    bool afActive = false;
    std::string preinstallMediaSource;
    std::string campaign;
    std::string siteId;

    // These only describe the build.
    std::string branch;
    std::string buildPath;
    std::string name;
    // Held as text, so a plain comparison goes character by character: "10" sorts before "9".
    std::string buildNumber;
    std::string buildDate;
    std::string platform;
    std::string iPhoneBuildType;
    std::string oneSignalDevProvisioningProfile;
    std::string oneSignalAdHocProvisioningProfile;
    std::string oneSignalDistProvisioningProfile;
    int buildSettingsVersion = 0;
    bool developmentBuild = false;
    bool aab = false;
    bool split = false;
    bool enableProdAdsFlow = false;
    bool fastBuild = false;

    std::string ToString() const;

    // The visitor gets a key and a pointer to member, not a value, so one listing can serve for
    // reading and for writing any instance. A new field stays unknown to visitors until it has a
    // line here. The key is a separate string, so renaming a field does not change it.
    static void Members(auto& member) {
        member("env", &BuildConfig::env);
        member("clientVersion", &BuildConfig::clientVersion);
        member("debugMode", &BuildConfig::debugMode);
        member("afActive", &BuildConfig::afActive);
        member("preinstallMediaSource", &BuildConfig::preinstallMediaSource);
        member("campaign", &BuildConfig::campaign);
        member("siteId", &BuildConfig::siteId);
        member("branch", &BuildConfig::branch);
        member("buildPath", &BuildConfig::buildPath);
        member("name", &BuildConfig::name);
        member("buildNumber", &BuildConfig::buildNumber);
        member("buildDate", &BuildConfig::buildDate);
        member("platform", &BuildConfig::platform);
        member("iPhoneBuildType", &BuildConfig::iPhoneBuildType);
        member("oneSignalDevProvisioningProfile", &BuildConfig::oneSignalDevProvisioningProfile);
        member("oneSignalAdHocProvisioningProfile", &BuildConfig::oneSignalAdHocProvisioningProfile);
        member("oneSignalDistProvisioningProfile", &BuildConfig::oneSignalDistProvisioningProfile);
        member("buildSettingsVersion", &BuildConfig::buildSettingsVersion);
        member("developmentBuild", &BuildConfig::developmentBuild);
        member("aab", &BuildConfig::aab);
        member("split", &BuildConfig::split);
        member("enableProdAdsFlow", &BuildConfig::enableProdAdsFlow);
        member("fastBuild", &BuildConfig::fastBuild);
    }
};

}  // namespace Vantor
