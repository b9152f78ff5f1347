#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace Jastrel::Shared {

/// The version of this build, as x.y.z.
std::string_view BuildVersion();

/// A version such as "2.4.0.1:7": its components, and the A/B test group after the colon.
struct AppVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
    std::vector<int> etc;
    int abTestGroup = -1;

    /// Never fails: a component that is missing or unreadable is 0, such a group -1.
    static AppVersion Parse(std::string_view text);
    static AppVersion Number(int major, int minor, int patch) { return {major, minor, patch}; }

    std::string ToString() const;

    /// Exact: 1.2.3 differs from 1.2.3.0, and the group counts.
    bool operator==(const AppVersion&) const = default;

    /// By components alone, a missing one being 0.
    std::weak_ordering operator<=>(const AppVersion& other) const;
};

}  // namespace Jastrel::Shared
