#pragma once

#include <memory>
#include <string>

#include "app/shop/contracts/i_shop_widgets.h"

namespace Vantor {

class ICarViews;

/// The buy buttons of the level-lost promotion on the lose popup and of the rescue pack in the losing flow. Each takes
/// the object of the component that holds it.
std::shared_ptr<IViewElement> MakeLevelLoseButton(ICarViews& views, std::shared_ptr<PromoOffer> offer,
                                                  Callback onBought);
std::shared_ptr<IViewElement> MakeRescueButton(ICarViews& views, std::shared_ptr<PromoOffer> offer, Callback onBought,
                                               IGame& game, std::string viewName);

}  // namespace Vantor
