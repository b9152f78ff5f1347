#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Asks the player to rate the game.
class IReviewService {
public:
    virtual ~IReviewService() = default;

    /// How many review popups this device has shown.
    virtual int ShownTimes() const = 0;
    /// The build, the time since the store's page was last opened and the player's level all allow it.
    virtual bool ShouldShowReview() const = 0;
    /// Opens the game's page in the platform's store, and so puts off the next question.
    virtual void ShowMarketPage() = 0;
    /// Counts a popup, which is not asked again in this build.
    virtual void OnReviewPopupShown() = 0;
};

}  // namespace Vantor
