#pragma once

#include "app/common/contracts/popup_click_action.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

class IGame;
class ITutorialService;

class QuitManager final {
public:
    explicit QuitManager(ICarViews& views) : views_(views) {}

    /// Leads on from a finished game: to its event's screen, to the map, or straight into a new player's next level.
    void CallQuit(IGame& game, PopupClickAction quitState);

private:
    void CallRewardRushExtendedQuit(const IGame& game);
    void ExitToLandingPage(const IGame& game, bool next);

    ICarViews& views_;
};

/// After this game, "Next" starts a new player's next level without a visit to the map.
bool LeadsStraightOn(const ITutorialService& tutorial, const IGame& game);

/// False on a new player's first levels, whose popups cannot be dismissed.
bool MayLeaveForMap(const ITutorialService& tutorial, const IGame& game);

}  // namespace Vantor
