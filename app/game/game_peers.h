#pragma once

#include "app/common/contracts/service_slots.h"

namespace Engine {
class IRandom;
class Runtime;
}  // namespace Engine

namespace Vantor {

class AnimationCurveService;
class IBoardViewFactory;
class IBoardsDataService;
class IBoostService;
class ICarAnimationService;
class EventService;
class IFunnelService;
class IGameStateService;
class PrefabService;
class RxService;
class ISettingsService;
class SpriteService;
class TimeService;
class IUnlockService;
class ZConfigsService;

/// What the game service and the games that it makes use: the game makes it after the state and before the boards'
/// views, the effects, the level's records, the unlocks and the boosters; the level editor, last of all. The level
/// editor counts no attempts, so the funnels may be absent.
struct GamePeers {
    LifetimeRef lifetime;
    Engine::Runtime& runtime;
    Engine::IRandom& random;
    RxService& rx;
    TimeService& time;
    EventService& events;
    ISettingsService& settings;
    IGameStateService& state;
    PrefabService& prefabs;
    SpriteService& sprites;
    AnimationCurveService& curves;
    Late<IBoardViewFactory> boardViews;
    Late<ICarAnimationService> effects;
    Late<IBoardsDataService> boardsData;
    Late<IUnlockService> unlocks;
    Late<IBoostService> boosts;
    Late<ZConfigsService> configs;
    Late<IFunnelService> funnel;
};

}  // namespace Vantor
