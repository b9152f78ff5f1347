#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_game_view_model.h"

namespace Vantor {

class BlendDrawer;
class CarScreens;
class ICarServices;
class HandDrawer;
class ILiveOpsViewController;
class IMapScreen;
class ISlotFactory;
class ViewElements;
class IViewStartupManager;

/// Owns the view side of one run, in slots as the services are kept: an accessor throws while its part has not been
/// created, and `Find` gives null instead. The framework and the popups exist from the start, the rest once the
/// services do.
class ICarViews : public ServiceSlots, public IGameViewModel {
public:
    /// `shared` is `services` itself, seen as the services that the level editor has too.
    ICarViews(ICarServices& services, IApplicationServices& shared) : services_(services), shared_(shared) {}
    ~ICarViews() override { DestroyServices(); }

    /// The shared services, or the part of the game's services that a feature's list names. The whole container is
    /// not to be had here: whoever fills and drives the views (`app/root`) hands it to those that need more.
    IApplicationServices& ApplicationServices() const { return shared_; }
    template <class Part>
    Part Services() const {
        return Part(services_);
    }

    const ICarPopups& Popups() const { return popups_; }
    ILayers& Layers() const final { return Get<ILayers>(); }
    ICarView& CarView() const final { return Get<ICarView>(); }
    Vantor::CarScreens& Screens() const { return Get<Vantor::CarScreens>(); }
    IMapScreen& MapScreen() const { return Get<IMapScreen>(); }
    Vantor::ViewElements& Elements() const { return Get<Vantor::ViewElements>(); }

    // Controllers
    IBackPressHandler& BackPressHandler() const final { return Get<IBackPressHandler>(); }
    IViewStartupManager& Startup() const { return Get<IViewStartupManager>(); }
    ILiveOpsViewController& LiveOps() const { return Get<ILiveOpsViewController>(); }

    // Tools
    Vantor::BlendDrawer& BlendDrawer() const { return Get<Vantor::BlendDrawer>(); }
    Vantor::HandDrawer& HandDrawer() const { return Get<Vantor::HandDrawer>(); }
    ISlotFactory& SlotFactory() const { return Get<ISlotFactory>(); }

protected:
    ICarServices& Container() const { return services_; }

private:
    ICarServices& services_;
    IApplicationServices& shared_;
    ICarPopups popups_{*this};
};

}  // namespace Vantor
