#pragma once

#include "app/shop/ads_managers.h"
#include "app/shop/pack_purchaser.h"

namespace Vantor {

class ICarServices;
class SpinService;

// The shop's steps of the container's creation order, and the peers of its services, that the game and the tests
// take alike.

PurchasePeers PurchasePeersOf(const ICarServices& services);
AdsPeers AdsPeersOf(const ICarServices& services);
SpinService& CreateSpinService(ICarServices& services);
/// The currency's rates, and the history of what the purchases paid, which converts with them: after the purchases.
void CreateCurrencyServices(ICarServices& services);

}  // namespace Vantor
