#include "shared/app_version.h"

#include <algorithm>

#include <fmt/format.h>

#include "shared/text.h"

namespace Jastrel::Shared {
namespace {

std::vector<int> Components(const AppVersion& version, std::size_t further) {
    std::vector<int> components{version.major, version.minor, version.patch};
    components.insert(components.end(), version.etc.begin(), version.etc.end());
    components.resize(3 + further);
    return components;
}

}  // namespace

std::string_view BuildVersion() {
    return CARPOOL_VERSION;
}

AppVersion AppVersion::Parse(std::string_view text) {
    const auto parts = Split(text, ':');
    std::vector<int> numbers;
    for (const std::string& component : Split(parts[0], '.')) numbers.push_back(ParseInt(component).value_or(0));
    numbers.resize(std::max<std::size_t>(numbers.size(), 3));
    const int group = parts.size() > 1 ? ParseInt(parts[1]).value_or(-1) : -1;
    return {numbers[0], numbers[1], numbers[2], {numbers.begin() + 3, numbers.end()}, group};
}

std::string AppVersion::ToString() const {
    return fmt::format("{}:{}", fmt::join(Components(*this, etc.size()), "."), abTestGroup);
}

std::weak_ordering AppVersion::operator<=>(const AppVersion& other) const {
    const std::size_t further = std::max(etc.size(), other.etc.size());
    const std::vector<int> mine = Components(*this, further);
    const std::vector<int> theirs = Components(other, further);
    if (mine == theirs) return std::weak_ordering::equivalent;
    return mine < theirs ? std::weak_ordering::less : std::weak_ordering::greater;
}

}  // namespace Jastrel::Shared
