#pragma once

#include <functional>
#include <string>

#include "app/common/contracts/primitives.h"
#include "engine/scene/sprite.h"

namespace Vantor {

class IAvatarService {
public:
    virtual ~IAvatarService() = default;

    /// `onLoaded` runs only if the picture can be had, so show a placeholder and do not wait. `cache` keeps a copy on
    /// the device, and is meant for the player's own picture.
    virtual void Get(LifetimeRef lifetime, const std::string& url, std::function<void(Sprite)> onLoaded,
                     bool cache) = 0;
};

}  // namespace Vantor
