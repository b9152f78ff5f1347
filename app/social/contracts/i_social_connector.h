#pragma once

#include <memory>

#include "app/ui/contracts/i_view.h"

namespace Vantor {

/// A sign-in button, as a child of the view that offers it.
class ISocialConnector : public IViewElement {
public:
    virtual OptimizedEvent<>& OnConnected() = 0;
    virtual OptimizedEvent<>& OnFailed() = 0;
    virtual OptimizedEvent<>& OnConnectClicked() = 0;
    /// The player closed the network's page: what the view hid at the tap comes back as it was.
    virtual OptimizedEvent<>& OnCancelled() = 0;
};

/// The friend network's button in a popup that offers to sign in.
class IFacebookLoginConnector : public ISocialConnector {
public:
    /// After a first sign-in, the reward popup comes first, and calls this once it closes; otherwise it is called
    /// at once when the connection is done.
    virtual void TakeOnClose(Callback onClose) = 0;
};

/// In a slot of the views whenever `ISocialService::IsAvailable`.
class ISocialConnectorFactory {
public:
    virtual ~ISocialConnectorFactory() = default;

    virtual std::shared_ptr<ISocialConnector> IconFacebookConnector(bool showDescription) = 0;
    /// It shows itself only on an iPhone.
    virtual std::shared_ptr<ISocialConnector> AppleConnector() = 0;
    /// With a button of its own, for the place that a popup keeps for it.
    virtual std::shared_ptr<IFacebookLoginConnector> ButtonFacebookConnector() = 0;
};

}  // namespace Vantor
