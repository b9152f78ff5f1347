#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/ui/contracts/i_popup.h"

namespace Vantor {

class ICommonPopups;
class ILevelPopups;
class ILiveOpsPopups;
class ILosingPopups;
class IMapPopups;
class PopupsManager;
class IShopPopups;
class ISocialPopups;
class IStartupPopups;
class ITutorialPopups;

/// The one door to every popup, by family: `views.Popups().Losing().ShowNoLifes()`, with the header
/// popups/i_losing_popups.h. Asking for a popup whose class is on top already returns that one and drops the callbacks.
class ICarPopups {
public:
    explicit ICarPopups(const ServiceSlots& views) : views_(views) {}

    PopupsManager& Manager() const { return views_.Get<PopupsManager>(); }

    ICommonPopups& Common() const { return views_.Get<ICommonPopups>(); }
    IStartupPopups& Startup() const { return views_.Get<IStartupPopups>(); }
    ILevelPopups& Level() const { return views_.Get<ILevelPopups>(); }
    ILosingPopups& Losing() const { return views_.Get<ILosingPopups>(); }
    IMapPopups& Map() const { return views_.Get<IMapPopups>(); }
    ITutorialPopups& Tutorial() const { return views_.Get<ITutorialPopups>(); }
    ILiveOpsPopups& LiveOps() const { return views_.Get<ILiveOpsPopups>(); }
    IShopPopups& Shop() const { return views_.Get<IShopPopups>(); }
    ISocialPopups& Social() const { return views_.Get<ISocialPopups>(); }

private:
    const ServiceSlots& views_;
};

}  // namespace Vantor
