#pragma once

#include "app/assets/audio_service.h"
#include "app/common/contracts/service_slots.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game.h"
#include "app/game/contracts/i_game_service.h"
#include "app/ui/contracts/i_game_view_model.h"
#include "shared/core/callbacks.h"

namespace Engine {
class IRandom;
class Scene;
}  // namespace Engine

namespace Vantor {

class IAnalyticsService;
class ICarAnimationService;
class CarTweenService;
class ICarViews;
class ILiveOpsService;
class ISettingsService;
class ITranslationService;
class IViewAnimationService;

/// What the intro and the outro use. The game makes them before the level's services, the sounds, the effects, the
/// live events and the screens; the level editor has neither live events nor screens, and the analytics may be absent.
struct StagePeers {
    LifetimeRef lifetime;
    Engine::Scene& scene;
    Engine::IRandom& random;
    RxService& rx;
    ISettingsService& settings;
    ITranslationService& texts;
    CarTweenService& tweens;
    IViewAnimationService& banners;
    Late<IGameService> games;
    Late<AudioService> audio;
    Late<ICarAnimationService> effects;
    Late<ILiveOpsService> liveOps;
    Late<ICarViews> views;
    Late<IAnalyticsService> analytics;
};

/// What an intro or an outro plays on. A coroutine that takes it first, by value, dies with the game.
struct Stage {
    const StagePeers& peers;
    IGame& game;

    LifetimeRef Life() const { return game.Life(); }
    IGameViewModel& Views() const { return peers.games->GameViewModel(); }
    AudioService& Audio() const { return *peers.audio; }
    Task<> Wait(float seconds) const { return peers.rx.DelayAsync(Life(), seconds * 1000); }
    /// The pause between two cells of a wave.
    Task<> Tick() const { return Wait(0.05F); }
};

/// Draws the eye to the goals: those on the ground side by side, then those that stand on it, one after another.
Task<> IntroduceTargets(Stage stage);

}  // namespace Vantor

/// After a win, every move that is left drives through the HUD as a car, and scores.
namespace Vantor::RushHours {

bool ShouldRush(const IGame& game, const ISettingsService& settings);
/// In `onComplete` the points are still pending: the score's `RealScore` counts them.
Task<> Run(Stage stage, IGameHud& hud, std::function<void()> onComplete);

}  // namespace Vantor::RushHours
