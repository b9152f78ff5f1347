#pragma once

#include "app/common/model/entrance.h"
#include "app/ui/contracts/i_view_controller.h"

namespace Vantor {

class ICarViews;

/// A new player goes straight into the first level, a link to an event opens its screen, and the rest get the map.
class ViewStartupManager final : public IViewStartupManager {
public:
    explicit ViewStartupManager(ICarViews& views) : views_(views) {}

    void Start() override;

private:
    bool ShouldStartFirstLevel() const;
    bool TryShowEventScreen(DeepLink link);
    void EnterMap();

    ICarViews& views_;
};

}  // namespace Vantor
