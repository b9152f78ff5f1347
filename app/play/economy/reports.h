#pragma once

#include <string>

#include "app/common/contracts/service_slots.h"
#include "app/common/model/content/boost.h"

namespace Vantor {

class IAnalyticsService;
class IAppsFlyerService;
class ICarFacebookService;

/// Whom the economy reports to: all are made after the economy's services.
struct ReportPeers {
    explicit ReportPeers(const ServiceSlots& slots) : facebook(slots), analytics(slots), attribution(slots) {}

    Late<ICarFacebookService> facebook;
    Late<IAnalyticsService> analytics;
    Late<IAppsFlyerService> attribution;
};

}  // namespace Vantor

/// What the economy tells analytics. A container without analytics reports nothing, and the player loses nothing by it.
namespace Vantor::Reports {

void CoinsSpent(const ReportPeers& peers, int cost, std::string source);
void LivesRefilled(const ReportPeers& peers, int count);
void FuelBought(const ReportPeers& peers, int cost, int count);
void BoostUnlocked(const ReportPeers& peers, BoostType type);
void BoostBought(const ReportPeers& peers, const BoostPack& pack);
void BoostUsed(const ReportPeers& peers, BoostType type);

}  // namespace Vantor::Reports
