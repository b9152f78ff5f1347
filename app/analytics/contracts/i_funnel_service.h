#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Follows the furthest level that the player has tried.
class ILevelFunnel {
public:
    virtual ~ILevelFunnel() = default;

    /// The starts of that level since it was last won, the running one included.
    virtual int FailCount() const = 0;
    /// A position before the followed one is ignored.
    virtual void Start(int position) = 0;
};

class ILoginFunnel {
public:
    virtual ~ILoginFunnel() = default;

    /// This run began with no saved game on the device.
    virtual bool IsFirstLogin() const = 0;
};

class IFunnelService {
public:
    virtual ~IFunnelService() = default;

    virtual ILevelFunnel& LevelFunnel() = 0;
    virtual ILoginFunnel& LoginFunnel() = 0;
};

}  // namespace Vantor
