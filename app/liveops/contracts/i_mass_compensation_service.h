#pragma once

#include <string>

#include "app/common/contracts/primitives.h"

namespace Vantor {

struct CompensationMessage;

/// Hands out the game server's gifts. It shows them through its entrance action; their popup confirms each.
class IMassCompensationService {
public:
    virtual ~IMassCompensationService() = default;

    /// The most kinds of reward granted and shown for one message.
    virtual int MaxAmountOfRewards() const = 0;
    /// Shows the messages with rewards that have come and are not granted yet; true when it opened their popup.
    virtual bool TryShowPopup() = 0;
    /// Grants the message once, saves, and then acknowledges it on the server.
    virtual void RemoveRewardsFromServer(const std::string& rewardId, const CompensationMessage& message) = 0;
};

}  // namespace Vantor
