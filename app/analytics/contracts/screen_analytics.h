/*
 * Abstract interfaces through which screens, tutorials, the spin and a communication popup report
 * what the player sees and does. They hold no state of their own, but the order of calls matters
 * for the popup: its show event has to come first, because the later ones name no placement
 * themselves.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/reward.h"

namespace Vantor {

// A forward declaration is enough here, since `Init` takes it by reference; code that calls its
// methods has to include the full type.
class ISubScreens;

// Where a tutorial popup stands. `None` is an ordinary value that a caller may pass, so an
// implementation has to cope with it.
enum class GameLocation { Map, Gameplay, None };

class ISubScreensAnalytics {
public:
    virtual ~ISubScreensAnalytics() = default;

    /// "settings", "map" or "shop", and "gameplay" while the menu shows none of them.
    virtual std::string CurrentName() const = 0;
    /// `subScreens` is read for as long as `lifetime` lasts.
    virtual void Init(LifetimeRef lifetime, ISubScreens& subScreens) = 0;
    virtual void OpenMapEvent() = 0;
    virtual void MessageCenterEvent(std::string_view action) = 0;
};

class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;

    // The key is a view, so an implementation that needs it after the call has to copy it.
    virtual void ShowTutorialPopup(GameLocation location, std::string_view lockitKey) = 0;
    virtual void CloseTutorialPopup(GameLocation location, std::string_view lockitKey) = 0;
    virtual void ShowTutorial(std::string_view name, std::string_view st2) = 0;
    /// `step` counts from 0.
    virtual void TutorialStepCompleted(std::string_view name, int step) = 0;
    virtual void TutorialFinished(int stepAmount) = 0;
    virtual void ShowFullScreenPopup(std::string_view unlockedFeature, std::string_view buttonLockit) = 0;
    virtual void CloseFullScreenPopup(std::string_view unlockedFeature, std::string_view buttonLockit) = 0;
};

/// Any `reward` may be null.
class ISpinAnalytics {
public:
    virtual ~ISpinAnalytics() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void FreeSpin(const SpinReward* reward) = 0;
    virtual void TrulyFreeSpin(const SpinReward* reward) = 0;
    // The only spin event that carries a price; the other spins pass just the reward.
    virtual void PaidSpin(const SpinReward* reward, int cost) = 0;
    virtual void TutorialSpin(const SpinReward* reward) = 0;
    virtual void FreePrizeGranted(const SpinReward* reward) = 0;
    virtual void TrulyFreePrizeGranted(const SpinReward* reward) = 0;
    virtual void PaidPrizeGranted(const SpinReward* reward) = 0;
};

class ICommunicationPopupAnalytics {
public:
    virtual ~ICommunicationPopupAnalytics() = default;

    /// The other events carry the placement that was given here last.
    virtual void ShowPopup(std::string_view placement) = 0;
    virtual void ShopPopupFail(std::int64_t downloadTime) = 0;
    virtual void ClosePopup(std::int64_t downloadTime) = 0;
    virtual void ActionButton() = 0;
    virtual void CloseButton() = 0;
};

}  // namespace Vantor
