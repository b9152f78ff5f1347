#pragma once

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/rx_service.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

/// The base of a family of popups that a test leaves out. It shows nothing, and answers as if the player had closed
/// the popup or declined, so that no flow waits for ever.
class EmptyPopups {
public:
    explicit EmptyPopups(ICarViews& views) : views_(views) {}

protected:
    /// A frame later, because a real popup never calls back from inside the call that opens it.
    template <class... Parameters>
    PopupPtr Answer(std::function<void(Parameters...)> callback, Parameters... answer) const {
        if (callback) views_.ApplicationServices().Rx().NextFrame(views_.Life(), [=] { callback(answer...); });
        return nullptr;
    }

private:
    ICarViews& views_;
};

}  // namespace Vantor
