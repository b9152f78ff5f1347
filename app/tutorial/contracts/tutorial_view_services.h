#pragma once

namespace Vantor {

class ICarFacebookService;
class ICarServices;
class IGameScreens;
class IInputService;
class IStartManager;

/// The game's services that the tutorial's popups use. A view reaches them through `Services<TutorialViewServices>()`,
/// and so does not see the whole container.
class TutorialViewServices {
public:
    explicit TutorialViewServices(ICarServices& services) : services_(services) {}

    ICarFacebookService& FacebookService() const;
    IInputService& InputService() const;
    IStartManager& StartManager() const;
    IGameScreens& ViewService() const;

private:
    ICarServices& services_;
};

}  // namespace Vantor
