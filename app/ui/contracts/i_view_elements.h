#pragma once

#include "app/ui/contracts/i_view.h"

namespace Vantor {

class IKeyIcon;
class IStarRaceIcon;
class IWinStreakIcon;

/// The busy indicator. `Hide` plays its closing clip, and a `Show` meanwhile is ignored.
class IThrobber : public IViewElement {
public:
    /// From `Show` until the closing has ended.
    virtual bool IsActive() const = 0;
    virtual void ForceHide() = 0;
};

/// Tells the map's spin icon from other elements in the views' slots.
struct SpinIconSlot;
/// The events' icons on the map, in the views' slots.
struct RewardRushIconSlot;
struct RewardRushExtendedIconSlot;
struct TropicalAdventureIconSlot;
/// The map's icon of the current promotion, which its family puts in the views' slots.
struct PromoIconSlot;
/// The win-streak badge and the progress-event button on the map.
struct WinStreakBadgeSlot;
struct ProgressEventButtonSlot;
/// The map's icon of the news of the run.
struct CommunicationPopupIconSlot;
/// The map's icon of the coins that the first sign-in brings.
struct FbIconSlot;

}  // namespace Vantor
