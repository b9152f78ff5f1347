#pragma once

#include "app/contracts/primitives.h"

namespace Vantor {

/// Asks the player to rate the game.
class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual bool ShouldShowReview() const = 0;
    /// Opens the game's page in the platform's store.
    virtual void ShowMarketPage() = 0;
};

}  // namespace Vantor
