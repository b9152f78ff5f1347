#pragma once

#include "app/common/contracts/primitives.h"
#include "app/social/contracts/i_social_module.h"

namespace Vantor {

class IAppleIdService : public ISocialModule {
public:
    /// Signs in quietly if the player has signed in before.
    virtual void Init() = 0;
    virtual Event<>& OnLoggedIn() = 0;
};

}  // namespace Vantor
