#pragma once

#include <memory>
#include <optional>

#include "app/common/contracts/service_slots.h"
#include "app/game/contracts/i_game.h"
#include "app/liveops/contracts/i_collectable_controller.h"
#include "engine/platform/geometry.h"
#include "shared/ordered_map.h"

namespace Engine {
class IRandom;
}  // namespace Engine

namespace Vantor {

class IBoardView;
class ICarAnimationService;
class CarTweenService;
class IGameStateService;
class ILiveOpsService;
class IPlayService;
class PrefabService;
class SpriteService;

/// What the collectables reach: the progress event's task, the player's level and the pieces that draw them.
struct CollectablePeers {
    IPlayService& play;
    ILiveOpsService& liveOps;
    IGameStateService& state;
    PrefabService& prefabs;
    SpriteService& sprites;
    CarTweenService& tweens;
    Engine::IRandom& random;
    Late<ICarAnimationService> animations;
};

/// The hat's flight off its car and the counter that then rises above the board.
class HatAnimator final : public Jastrel::Gameplay::IHatAnimator {
public:
    static constexpr char kDefaultIcon[] = "ProgressEventTaskIcons/PETaskIcon_CollectHats";
    static constexpr char kCounter[] = "Hat/HatCounter.prefab";
    /// The counter's place from the point it is shown for.
    static constexpr Vec2 kShowAboveCarOffset{-0.5F, 1};
    static constexpr float kDisappearDuration = 0.2F;

    HatAnimator(const CollectablePeers& peers, const IBoardView& boardView) : peers_(peers), boardView_(boardView) {}

    Task<> BuildEndAnimationAsync(LifetimeRef lifetime, Point cell, int collected) override;
    Task<> BuildCounterAnimationAsync(LifetimeRef lifetime, Point cell, bool shiftLeft, int collected) override;

private:
    /// Shows `collected` with the progress made before this level, out of the task's requirement.
    Task<> ShowCounter(LifetimeRef lifetime, Vec2 position, int collected);

    const CollectablePeers& peers_;
    const IBoardView& boardView_;
};

/// The collectables of the running level: hats and objects, while the progress event's task asks for them. Each
/// collection is counted in the game's history, from which the task reads it when the level is won.
class CollectableController final : public ICollectableController {
public:
    explicit CollectableController(CollectablePeers peers);

    Jastrel::Gameplay::ICollectable* GetCollectable(CollectableType type) override;

    /// A regular game on the player's newest level, or an endless one; no lesson on it; and a task to collect hats.
    bool ShouldHatsBeActive(const IGame& game) const;
    /// The same, with no tutorial of any kind on the level, and a task to collect objects.
    bool ShouldObjectsBeActive(const IGame& game) const;

private:
    void Attach(IGame& game);
    void AttachCollectable(IGame& game, CollectableType type,
                           std::unique_ptr<Jastrel::Gameplay::ICollectable> collectable);
    void Start();
    void Destroy();

    CollectablePeers peers_;
    OrderedMap<CollectableType, std::unique_ptr<Jastrel::Gameplay::ICollectable>> collectables_;
    std::unique_ptr<HatAnimator> animator_;
    std::optional<Lifetime> game_;
    Lifetime lifetime_;
};

}  // namespace Vantor
