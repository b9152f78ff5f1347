#pragma once

#include "app/foundation/contracts/i_event_service.h"

namespace Vantor {

class EventService final : public IEventService {
    CarEvents& Events() override { return events_; }

    CarEvents events_;
};

}  // namespace Vantor
