/*
 * Gives the device's language and country, read anew from its facts at each call, with a fixed
 * pair for desktop and other platforms.
 */
#pragma once

#include <string>

#include "app/common/contracts/primitives.h"
#include "engine/platform/system.h"

namespace Vantor {

struct CountryCode {
    std::string language;
    std::string country;
    std::string region;
};

class ZNativeCountryCode {
public:
    explicit ZNativeCountryCode(const IDevice& device) : device_(device) {}

    /// The locale of a phone; American English anywhere else.
    CountryCode GetCountryCode() const {
        const DeviceFacts& facts = device_.Facts();
        const bool isPhone = facts.platform == RuntimePlatform::Android || facts.platform == RuntimePlatform::IPhone;
        // The region is empty in both cases, so callers must not rely on it.
        return isPhone ? CountryCode{facts.language, facts.country, ""} : CountryCode{"en", "US", ""};
    }

private:
    const IDevice& device_;
};

}  // namespace Vantor
