#pragma once

#include "app/ui/contracts/i_view.h"

namespace Vantor {

class ICarViews;

enum class CoinShop { Ordinary, LosingFlow };

/// For a player who is short of coins: opens the shop. A game without one says that the coins are not enough, and
/// then goes on with `onFail`.
void OfferMoreCoins(ICarViews& views, Callback onSuccess, Callback onFail, CoinShop shop = CoinShop::Ordinary);

}  // namespace Vantor
