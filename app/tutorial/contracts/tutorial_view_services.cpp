/*
 * Hands each request straight on to the inherited `services_`, so this class creates and caches
 * nothing, and a popup gets whatever the container returns at that moment.
 */
#include "app/tutorial/contracts/tutorial_view_services.h"

#include "app/common/contracts/i_car_services.h"

namespace Vantor {

ICarFacebookService& TutorialViewServices::FacebookService() const {
    return services_.FacebookService();
}
IInputService& TutorialViewServices::InputService() const {
    return services_.InputService();
}
IStartManager& TutorialViewServices::StartManager() const {
    return services_.StartManager();
}
IGameScreens& TutorialViewServices::ViewService() const {
    return services_.ViewService();
}

}  // namespace Vantor
