#pragma once

#include "app/game/contracts/continues.h"
#include "app/ui/contracts/i_view_controller.h"

namespace Vantor {

class ICarServices;
class ICarViews;

// The glue between services and popups, which the program that fills the views hands the whole container. Each
// listens for as long as the views live.

/// Opens the popups that services ask for, and hides those that leave as a level starts.
void ShowPopupsOnRequest(ICarViews& views, const ICarServices& services);

/// Answers the start-up step that has measured the downloadable assets, after telling the player their size.
void AskBeforeDownloadingAssets(ICarViews& views, ICarServices& services);

/// Puts the garage and the spin on the map while they are locked.
void ShowLockedFeaturesOnMap(ICarViews& views, const ICarServices& services);

/// Tells a player once that the coins were multiplied, then gives a returning player's reward its turn.
void RegisterMultiplyCoinsNotice(ICarViews& views, ICarServices& services);

/// Tells the player, at the next visit to the map, that the spare copy of the save has stopped being written. The
/// loader tells it of a copy that already failed before the first screen.
void RegisterSavesAtRiskNotice(ICarViews& views, ICarServices& services);

class ChurnViewController final {
public:
    ChurnViewController(ICarViews& views, ICarServices& services) : views_(views), services_(services) {}

    /// Shows the returning player's reward; false when there is none.
    bool ShowIfCan();

private:
    ICarViews& views_;
    ICarServices& services_;
};

/// Shows the throbber for a purchase that takes a while.
class PurchaseViewController {
public:
    PurchaseViewController(ICarViews& views, ICarServices& services);

private:
    /// Not while the store's own sheet is open: the player is answering it, and nothing is awaited yet.
    void ShowThrobberLater(ICarViews& views);

    Lifetime pendingDelay_;
};

/// Offers to play on, and asks again before a loss that would cost more than the level.
class ContinuesViewController {
public:
    ContinuesViewController(ICarViews& views, ICarServices& services);

private:
    void Offer(const ShowPopupParameters& parameters);
    void ConfirmLoss(const ShowPopupParameters& parameters);
    bool HasMoreToLose(IGame& game) const;

    ICarViews& views_;
    ICarServices& services_;
};

}  // namespace Vantor
