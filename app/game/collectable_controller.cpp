/*
 * Sets up the hat and object collectables of a game when the progress event's task asks for them,
 * and animates the hat counter. The play service's events drive it in order: the start of a game
 * runs Attach, the end of loading runs Start, and the end of the game runs Destroy. What is
 * collected goes into the game's history, while the task and its progress are read from the
 * live-ops service whenever they are needed.
 */
#include "app/game/collectable_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/i_animation_builder.h"
#include "app/assets/contracts/i_car_animation_service.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/animation_hashes.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_field_view.h"
#include "app/game/contracts/i_position_provider.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/platform/i_platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/setup/game_session.h"

namespace Vantor {

namespace {

using Jastrel::Gameplay::HatCollectable;
using Jastrel::Gameplay::ICollectable;
using Jastrel::Gameplay::ObjectsCollectable;

// Null when there is no task, so callers must test the result.
const IProgressEventTask* RunningTask(ILiveOpsService& liveOps) {
    return liveOps.ProgressEvent().TaskManager().Task();
}

/// The game counts for a task on the board, whatever the task.
bool IsCollectingGame(const CollectablePeers& peers, const IGame& game, EventTaskType type) {
    // With the player at level 40, a regular game at position 39 is a replay and does not count.
    // Endless games count at any position.
    const bool onNewestLevel = game.Type() == GameType::RegularGame && game.Position() == peers.state.Level();
    if (!onNewestLevel && game.Type() != GameType::EndlessLevels) return false;
    const IProgressEventTask* task = RunningTask(peers.liveOps);
    return task != nullptr && task->Type() == type;
}

/// Gives the pooled node back however the animation ends, also when its lifetime cuts it short.
struct ReturnedAtEnd {
    ~ReturnedAtEnd() { prefabs.Return(node); }
    PrefabService& prefabs;
    Node node;
};

}  // namespace

// The counter appears only once the gathering effect has played out, and the effect is disposed of
// after the counter has gone.
Task<> HatAnimator::BuildEndAnimationAsync(LifetimeRef lifetime, Point cell, int collected) {
    const Vec2 position = boardView_.PositionProvider().GetPosition(cell);
    const AnimationBuilderPtr effect = peers_.animations->GetHatGatheredAnimation();
    effect->SetPosition(Vec3(position, 0));
    co_await effect->PlayAnimationAsync();
    co_await ShowCounter(lifetime, position, collected);
    effect->Dispose();
}

Task<> HatAnimator::BuildCounterAnimationAsync(LifetimeRef lifetime, Point cell, bool shiftLeft, int collected) {
    const Vec2 position = boardView_.PositionProvider().GetPosition(cell) + Vec2(shiftLeft ? -1.0F : 0.0F, 0.0F);
    co_await ShowCounter(lifetime, position, collected);
}

Task<> HatAnimator::ShowCounter(LifetimeRef lifetime, Vec2 position, int collected) {
    const IProgressEventTask* task = RunningTask(peers_.liveOps);
    // The task is looked up afresh, as it may have ended since the hat was collected. Without one
    // there is no requirement to show, and the counter is skipped.
    if (task == nullptr) co_return;
    const int requirement = task->Requirement();
    const int before = peers_.liveOps.ProgressEvent().ProgressManager().Progress().current;
    PrefabService& prefabs = peers_.prefabs;
    const ReturnedAtEnd counter{prefabs, prefabs.Get(kPlainPrefab, kCounter)};
    if (task->Icon() != kDefaultIcon) {
        counter.node.At("SpriteRenderer").Require<SpriteRenderer>()->SetSprite(peers_.sprites.Get(task->Icon()));
    }
    // The sum is capped at the requirement: with 45 made before and 50 required, 3 collected hats
    // show "48/50" and 8 show "50/50".
    counter.node.At("Board/Canvas/CountText")
        .Require<Label>()
        ->SetText(fmt::format("{}/{}", std::min(collected + before, requirement), requirement));
    const Vec2 start = position + kShowAboveCarOffset;
    counter.node.SetPosition(Vec3(start, 0));
    // Switched on after the text and the place are set, so that the pooled node does not show
    // those of its last use.
    counter.node.SetActive(true);
    CarTweenService& tweens = peers_.tweens;
    co_await tweens.MoveLocal(lifetime, counter.node, start + Vec2(0, 2), 1.5F, Ease::InOutQuart);
    co_await tweens.Scale(lifetime, counter.node, Vec2(0), kDisappearDuration);
}

// The handlers capture this, so they are tied to lifetime_. As the last member declared it is
// destroyed first, before the members that the handlers touch.
CollectableController::CollectableController(CollectablePeers peers) : peers_(peers) {
    IPlayService& play = peers_.play;
    play.OnStart().Subscribe(lifetime_, [this](IGame& game) { Attach(game); });
    play.OnLoaded().Subscribe(lifetime_, [this](IGame&) { Start(); });
    play.OnGameEnd().Subscribe(lifetime_, [this] { Destroy(); });
}

// Null for a type that the current game does not collect, and for all types once Destroy has run.
ICollectable* CollectableController::GetCollectable(CollectableType type) {
    const auto* found = collectables_.Find(type);
    return found != nullptr ? found->get() : nullptr;
}

bool CollectableController::ShouldHatsBeActive(const IGame& game) const {
    return IsCollectingGame(peers_, game, EventTaskType::CollectHats) && !game.Board().IsTutorialBoard();
}

// A level without board data counts as having no tutorial.
bool CollectableController::ShouldObjectsBeActive(const IGame& game) const {
    const auto& data = game.Board().boardData;
    return IsCollectingGame(peers_, game, EventTaskType::CollectObjects) && !(data && data->tutorial);
}

void CollectableController::Attach(IGame& game) {
    // Clears what an earlier game left, so that its collectables and subscriptions cannot mix with
    // the new ones. The subscriptions made below hang on game_, which Destroy resets.
    Destroy();
    game_.emplace(game.Life());
    // Any draw but the board's own, which would change the seeded game.
    IRandom& random = peers_.random;
    // Capturing a reference by reference binds to the object itself and not to the local name, so
    // this function stays usable after Attach has returned. The same holds for event in
    // stillWanted.
    const Jastrel::Gameplay::Pick pick = [&random](std::size_t count) {
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(count)));
    };
    if (ShouldHatsBeActive(game)) {
        animator_ = std::make_unique<HatAnimator>(peers_, game.View());
        IProgressEvent& event = peers_.liveOps.ProgressEvent();
        // Read anew at each call, so a change of task or progress counts at once. With 50 required
        // and 45 made before, hats are wanted while fewer than 5 are collected; without a task
        // none are.
        const auto stillWanted = [&event](int collected) {
            const IProgressEventTask* task = event.TaskManager().Task();
            return task != nullptr && collected < task->Requirement() - event.ProgressManager().Progress().current;
        };
        AttachCollectable(game, CollectableType::Hat, std::make_unique<HatCollectable>(*animator_, stillWanted, pick));
    }
    if (ShouldObjectsBeActive(game)) {
        auto objects = std::make_unique<ObjectsCollectable>(game.Settings().collectableObjectsToGenerate, pick);
        objects->OnGathering().Subscribe(*game_, [&view = game.View()](FieldModel& object) {
            // One model can have several views, and the removal has to play on all of them.
            for (IFieldView* field : view.FindFields(object)) field->PlayAnimation(AnimationHashes::kRemove);
        });
        AttachCollectable(game, CollectableType::Objects, std::move(objects));
    }
}

void CollectableController::AttachCollectable(IGame& game, CollectableType type,
                                              std::unique_ptr<ICollectable> collectable) {
    collectable->Init(game.Session().Controller());
    // Keeps a reference to the game's history, which is why the subscription is bound to game_ and
    // not to the controller's own lifetime_.
    collectable->OnCollected().Subscribe(*game_, [&history = game.History(), type] { history.Collected(type); });
    collectables_[type] = std::move(collectable);
}

// Apart from Attach because the collectables are set up when the game starts, but may begin only
// when it has loaded.
void CollectableController::Start() {
    for (auto& [type, collectable] : collectables_) collectable->Start();
}

// The order matters: the hat collectable was given a reference to the animator, so the
// collectables are shut down and dropped before it. With nothing attached all of this has no
// effect, so a second call does no harm.
void CollectableController::Destroy() {
    for (auto& [type, collectable] : collectables_) collectable->Destroy();
    collectables_ = {};
    animator_.reset();
    game_.reset();
}

}  // namespace Vantor
