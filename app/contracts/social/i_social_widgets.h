#pragma once

#include <memory>

#include "app/contracts/ui/i_view.h"

namespace Vantor {

/// The button that signs the player in.
class ISocialConnector : public IViewElement {
public:
    virtual Event<>& OnConnectClicked() = 0;
    virtual Event<>& OnConnected() = 0;
    virtual Event<>& OnFailed() = 0;
};

/// Its slot among the views is empty in a build without sign-in: ask with `Find`.
class ISocialWidgets {
public:
    virtual ~ISocialWidgets() = default;

    virtual std::shared_ptr<ISocialConnector> MakeFacebookConnector() = 0;
};

}  // namespace Vantor
