#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "gameplay/field/field_model.h"
#include "gameplay/field/tile_model.h"
#include "shared/core/event.h"
#include "shared/core/lifetime.h"
#include "shared/core/task.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class FinderModule;

/// Chooses one of `count` candidates, uniformly. Never the board's seeded draw: a collectable must not change the game.
using Pick = std::function<std::size_t(std::size_t count)>;

/// What a progress event puts on the board for the player to gather. It stores nothing: each collection is raised,
/// and the game counts them.
class ICollectable {
public:
    virtual ~ICollectable() = default;

    virtual void Init(BoardControllerBase& board) = 0;
    /// Places a hat, or the objects.
    virtual void Start() = 0;
    /// Cancels every delay and animation under way.
    virtual void Destroy() = 0;
    Event<>& OnCollected() { return onCollected_; }

protected:
    Event<> onCollected_;
};

/// The hat's animations, which the game waits for; the level tools' take no time.
class IHatAnimator {
public:
    virtual ~IHatAnimator() = default;

    /// The hat leaves the car on `cell`, then the counter shows `collected`.
    virtual Task<> BuildEndAnimationAsync(LifetimeRef lifetime, Point cell, int collected) = 0;
    /// The counter alone, over the cell that a car has left from; one unit further left behind a car that drove right.
    virtual Task<> BuildCounterAnimationAsync(LifetimeRef lifetime, Point cell, bool shiftLeft, int collected) = 0;
};

/// One hat at a time, on a car, collected when that car is hit in any way or leaves the board. The next hat comes
/// when the move is over, for as long as the task wants more.
class HatCollectable final : public ICollectable {
public:
    /// `generationEnabled` is asked with the hats collected in this level.
    HatCollectable(IHatAnimator& animator, std::function<bool(int collected)> generationEnabled, Pick pick);

    void Init(BoardControllerBase& board) override { board_ = &board; }
    void Start() override { GenerateHat(); }
    void Destroy() override;
    /// Takes the placed hat off its car and counts it, without animation. Throws when none is placed.
    void ClearHat();

    const FieldModel* GeneratedField() const { return generatedField_; }
    int CollectedCount() const { return collectedCount_; }
    LifetimeRef Life() const { return lifetime_; }

private:
    bool GenerationEnabled() const { return generatedField_ == nullptr && generationEnabled_(collectedCount_); }
    void GenerateHat();
    /// Off the car, and no longer listened to.
    void TakeOff();
    void HandleCollection();
    Task<> HandleHit(Point cell);
    Task<> HandleCarEscaped(Point cell, bool shiftLeft);
    void HandleHatsGeneration();

    IHatAnimator& animator_;
    std::function<bool(int)> generationEnabled_;
    Pick pick_;
    BoardControllerBase* board_ = nullptr;
    FieldModel* generatedField_ = nullptr;
    int collectedCount_ = 0;
    std::optional<Lifetime> worn_;  // the hat car's subscriptions
    std::optional<Lifetime> waitingMove_;
    Lifetime lifetime_;
};

/// One condition on a tile where an object may be placed.
struct IGenerationRule {
    virtual ~IGenerationRule() = default;
    virtual bool IsAllowed(const TileModel& tile) const = 0;
};

struct IsEmptyRule final : IGenerationRule {
    bool IsAllowed(const TileModel& tile) const override { return tile.IsEmpty(); }
};

struct IsNotArrowRule final : IGenerationRule {
    bool IsAllowed(const TileModel& tile) const override { return tile.Arrow() == Direction::NONE; }
};

struct IsCarNeighborRule final : IGenerationRule {
    explicit IsCarNeighborRule(const FinderModule& finderModule) : finderModule(finderModule) {}
    bool IsAllowed(const TileModel& tile) const override;

    const FinderModule& finderModule;
};

/// Places objects on tiles that every rule allows, each on a tile of its own.
class FieldObjectGenerator {
public:
    FieldObjectGenerator(const BoardControllerBase& board, std::vector<std::unique_ptr<IGenerationRule>> rules)
        : board_(board), generationRules_(std::move(rules)) {}

    /// Fewer when fewer tiles qualify.
    void Generate(int objectsToGenerate, const std::function<void(TileModel&)>& onCompleted, const Pick& pick) const;
    bool IsValidForGeneration(const TileModel& tile) const;
    void Destroy() { generationRules_.clear(); }

private:
    const BoardControllerBase& board_;
    std::vector<std::unique_ptr<IGenerationRule>> generationRules_;
};

/// Objects placed at the start next to cars, each collected when a neighbouring car is matched or it is hit itself.
/// A collection holds the board's lock while the object is gathered.
class ObjectsCollectable final : public ICollectable {
public:
    static constexpr float kGatherStartDelay = 0.5F;
    static constexpr float kGatherAnimationDuration = 0.66F;
    static constexpr char kAsset[] = "CollectableObject/CollectableObject.prefab";

    ObjectsCollectable(int objectsToGenerate, Pick pick)
        : objectsToGenerate_(objectsToGenerate), pick_(std::move(pick)) {}

    void Init(BoardControllerBase& board) override;
    void Start() override;
    void Destroy() override;

    /// Those placed and not yet being collected.
    const std::vector<FieldModel*>& GeneratedObjects() const { return generatedObjects_; }
    /// Once for an object: one that is no longer among `GeneratedObjects` is left alone.
    void Collect(FieldModel& object);
    /// The object's view plays its gathering.
    Event<FieldModel&>& OnGathering() { return onGathering_; }

private:
    void GenerateCollectableObject(TileModel& tile);
    void HandleCarsMatched(const FieldList& fields);

    int objectsToGenerate_;
    Pick pick_;
    BoardControllerBase* board_ = nullptr;
    std::optional<FieldObjectGenerator> generator_;
    std::vector<FieldModel*> generatedObjects_;
    Event<FieldModel&> onGathering_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
