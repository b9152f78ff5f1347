/*
 * Tells phones from the other platforms and gives platforms their fixed names, both usable at
 * compile time.
 */
#pragma once

#include <string_view>

#include "app/common/contracts/primitives.h"
#include "engine/platform/system.h"

namespace Vantor::Platforms {

constexpr bool IsMobile(RuntimePlatform platform) {
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone;
}

/// As servers and analytics spell it.
constexpr std::string_view GetName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::IPhone: return "ios";
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::Browser: return "Browser";
        // Any platform not listed above gets this name, so the result is never empty.
        default: return "Editor";
    }
}

}  // namespace Vantor::Platforms
