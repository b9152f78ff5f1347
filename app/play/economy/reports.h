#pragma once

#include <string>

#include "app/common/model/content/boost.h"

namespace Vantor {
class ICarServices;
}  // namespace Vantor

/// What the economy tells analytics. A container without analytics reports nothing, and the player loses nothing by it.
namespace Vantor::Reports {

void CoinsSpent(const ICarServices& services, int cost, std::string source);
void LivesRefilled(const ICarServices& services, int count);
void FuelBought(const ICarServices& services, int cost, int count);
void BoostUnlocked(const ICarServices& services, BoostType type);
void BoostBought(const ICarServices& services, const BoostPack& pack);
void BoostUsed(const ICarServices& services, BoostType type);

}  // namespace Vantor::Reports
