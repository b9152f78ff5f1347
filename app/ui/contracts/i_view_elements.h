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
struct CommunicationIconSlot;
/// The map's icon of the coins that the first sign-in brings.
struct FbIconSlot;

/// The pieces that the map, the top bar and the events share.
class IViewElements {
public:
    virtual ~IViewElements() = default;

    virtual IThrobber& Throbber() const = 0;
    virtual IViewElement& SpinIcon() const = 0;
    virtual IKeyIcon& KeyIcon() const = 0;
    virtual IStarRaceIcon& StarRaceIcon() const = 0;
    /// Null until the map's badge has set itself here.
    virtual IWinStreakIcon* WinStreakIcon() const = 0;
    virtual void SetWinStreakIcon(IWinStreakIcon* icon) = 0;

    /// The map's icons, which are switched on and off together. An icon removes itself before it is destroyed.
    /// True when the set changed.
    virtual bool TryAddIcon(IViewElement& icon) = 0;
    virtual bool TryRemoveIcon(IViewElement& icon) = 0;
    virtual void EnableAllIcons() = 0;
    virtual void DisableAllIcons() = 0;
};

}  // namespace Vantor
