#pragma once

#include <functional>
#include <string>

#include "app/common/contracts/primitives.h"

namespace Vantor {

enum class NetworkProvider;

/// Ties the cloud profile to a social identity. Cloud loads wait while it does.
class IZEBGameStateProvider {
public:
    /// Called on success only; may be empty.
    using OnDone = std::function<void()>;

    virtual ~IZEBGameStateProvider() = default;

    /// Before the profile service is ready, it links once it is, and calls back when that link has succeeded.
    virtual void HandleSocialLogin(std::string networkId, NetworkProvider provider, OnDone onDone) = 0;
    virtual void HandleSocialLogout(std::string networkId, NetworkProvider provider, OnDone onDone) = 0;
};

}  // namespace Vantor
