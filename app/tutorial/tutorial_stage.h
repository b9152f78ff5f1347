#pragma once

#include <list>

#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/tutorial/ghost_car.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

class IAnalyticsService;
class IBoostService;
class ICarPlayerPrefsService;
class ISettingsService;

/// What a tutorial's steps use besides the screens. The analytics are found when a step reports.
struct TutorialPeers {
    Engine::Runtime& runtime;
    RxService& rx;
    ICarPlayerPrefsService& prefs;
    IBoostService& boosts;
    ISettingsService& settings;
    Late<IAnalyticsService> analytics;
    MovePredictor::Peers ghosts;
};

/// One game as its tutorial sees it. Whatever the tutorial changes is entered here with its undoing, so that the game
/// can end at any step and leave nothing behind.
class TutorialStage {
public:
    /// What can take an effect away. They combine with `|`.
    enum Cue : unsigned { kSpawn = 1, kPopupHide = 2, kBoosterChosen = 4 };

    TutorialStage(ICarViews& views, IGame& game);

    ICarViews& Views() const { return views_; }
    const TutorialPeers& Peers() const { return peers_; }
    template <class Part>
    Part Services() const {
        return views_.Services<Part>();
    }
    IGame& Game() const { return *game_; }
    IGameHud& Hud() const;
    /// Ends with `Clear`, or with the game.
    LifetimeRef Life() const { return lifetime_; }

    /// Once for each car that is sent in, though its move may finish several times.
    Event<>& OnMove() { return onMove_; }

    /// Gives the call that undoes the effect before `Clear` does. Either way `undo` runs once.
    Callback Hold(Callback undo);
    /// At the first of the cues: `undo`, and after it `then`. `Clear` runs only `undo`.
    void HoldUntil(unsigned cues, Callback undo, Callback then = {});
    /// `Clear` hides the popup if it is still open.
    void HoldPopup(const PopupPtr& popup);
    /// The booster costs nothing, and its button says "free" or else shows the sign for infinity.
    Callback HoldFreeBooster(BoostType type, bool labelledFree);

    /// Undoes all that still stands, the newest first.
    void Clear();

private:
    struct Effect {
        Effect(LifetimeRef stage, Callback action) : undo(std::move(action)), waiting(std::move(stage)) {}
        void Undo();

        Callback undo;
        Lifetime waiting;
    };

    ICarViews& views_;
    TutorialPeers peers_;
    std::shared_ptr<IGame> game_;
    Event<> onMove_;
    bool moveIsRunning_ = false;
    std::list<Effect> effects_;
    Lifetime lifetime_;
};

}  // namespace Vantor
