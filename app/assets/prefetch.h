#pragma once

#include "app/assets/contracts/i_addressable_service.h"

namespace Vantor {

class ICarServices;

/// The downloadable assets that the content will need soon, without repeats and without those at hand (built in, or
/// downloaded earlier in the run): those of promotions, progress events, reward rushes, communication popups, splash
/// screens and the shop's sale art, in that order.
std::vector<AddressableItem> GetItemsToPrefetch(ICarServices& services);

}  // namespace Vantor
