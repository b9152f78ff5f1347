#pragma once

namespace Vantor {

class CommunicationService;
class IAppleIdService;
class ICarFacebookService;
class ICarServices;
class IEntranceRegisterActionsService;
class IFriendService;
class IInputService;
class IRequestService;
class ISocialService;

/// The game's services that the social screens use. A view reaches them through `Services<SocialViewServices>()`, and
/// so does not see the whole container.
class SocialViewServices {
public:
    explicit SocialViewServices(ICarServices& services) : services_(services) {}

    IAppleIdService& AppleIdService() const;
    Vantor::CommunicationService& CommunicationService() const;
    IEntranceRegisterActionsService& EntranceRegisterActionsService() const;
    ICarFacebookService& FacebookService() const;
    IFriendService& FriendService() const;
    IInputService& InputService() const;
    IRequestService& RequestService() const;
    ISocialService& SocialService() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor
