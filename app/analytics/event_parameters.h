#pragma once

#include "app/analytics/contracts/i_agregate_event_builder.h"
#include "app/common/contracts/i_application_services.h"

namespace Vantor {

/// The snapshot of the player and the device that the builder writes by itself. What has no source is left out.
namespace EventParameters {

void AddDefaultParameters(IAgregateEventBuilder& event, IApplicationServices& services, std::string_view sessionId);
void AddFbParameters(IAgregateEventBuilder& event, IApplicationServices& services);
void AddAfParameters(IAgregateEventBuilder& event, IApplicationServices& services);
/// Those that the areas "gameplay" and "monetization" bring in.
void AddConditionalParameters(IAgregateEventBuilder& event, IApplicationServices& services, std::string_view eventName,
                              std::string_view area);

}  // namespace EventParameters

}  // namespace Vantor
