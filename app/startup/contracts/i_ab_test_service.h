#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// The A/B test that the player is in.
class IAbTestService {
public:
    static constexpr int kNone = 0;      ///< not settled yet
    static constexpr int kDefault = -1;  ///< no test applies

    virtual ~IAbTestService() = default;

    virtual int TestId() const = 0;
    virtual void SetTestId(int test) = 0;
    virtual Event<int>& OnTestIdSet() = 0;
};

}  // namespace Vantor
