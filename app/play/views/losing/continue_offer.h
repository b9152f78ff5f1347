#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/common/model/content/continues_pack.h"
#include "app/game/contracts/continues.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/play/views/losing/more_coins.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

/// Which popup an offer comes back to after a visit to the shop or a missing connection.
enum class Again { Offer, Confirmation };

/// Where a sale lets play go on: after the coins are taken, or, in the older single offer, before it is reported.
enum class SaleOrder { PlayAfterPaying, PlayFirst };

/// A game that has run out of moves, and what can be done about it. It is a value, so that the steps that follow a
/// popup can keep a copy when the popup has gone.
class ContinueOffer {
public:
    ContinueOffer(ICarViews& views, IGame& game, ContinueCallback onContinue, Callback onClose,
                  Again again = Again::Offer);

    IGame& Game() const { return *game_; }

    /// The pack for a level's `index`th continue. Where the content has a gap, the one before; null if there is none.
    std::shared_ptr<const ContinuesPack> PlainPack(int index) const;
    std::shared_ptr<const ExtendedContinuesPack> ExtendedPack(int index) const;
    /// Videos do not count.
    int NextPaidIndex() const { return game_->History().PaidContinuesUsed() + 1; }

    bool CanBuy(const ContinuesPack* pack) const;
    /// The rewards that come with it; a plain pack has none.
    std::vector<Reward> RewardsOf(const ContinuesPack& pack) const;
    /// The first of them is sent in as the next car.
    bool StartsWithBonusCar(const ContinuesPack& pack) const;

    /// Grants the rewards, reports the sale by `report`, takes the coins and plays on. The caller has checked the
    /// coins.
    void Buy(const ContinuesPack& pack, const Callback& report, SaleOrder order = SaleOrder::PlayAfterPaying) const;
    void ContinueForFree() const;
    void Continue(MoveSource source, int moves) const;
    void Decline() const { CallIfSet(onClose_); }

    /// The whole choice of popup runs again, or that of the last question before the loss.
    void ShowAgain() const;
    void AskToConnect() const;
    /// Leaving the shop without coins leads back to the offer.
    void ShowPayments(Callback onCoinsBought, CoinShop shop = CoinShop::Ordinary) const;

private:
    void Grant(const ContinuesPack& pack) const;

    ICarViews& views_;
    std::shared_ptr<IGame> game_;
    ContinueCallback onContinue_;
    Callback onClose_;
    Again again_;
};

}  // namespace Vantor
