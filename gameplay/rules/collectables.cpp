/*
 * Puts hats on cars or objects on tiles, watches for hits, matches and escapes, and raises
 * onCollected_ for each one gathered. A hat is a state on one picked car; the subscriptions made
 * with it take it off, count it and ask for the next, which waits for a running move to finish.
 * Objects are placed by Start alone, through the rules that Init builds, so Init must come first.
 * Subscriptions and delays hang on lifetime_, which Destroy renews.
 */
#include "gameplay/rules/collectables.h"

#include <algorithm>
#include <stdexcept>

#include "gameplay/board/finder_helper.h"
#include "gameplay/board/i_delay_service.h"
#include "gameplay/level/field_data.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/escape_controller.h"

namespace Jastrel::Gameplay {

namespace {

/// A hat may sit on a car with these states alone.
bool MayWearHat(const FieldModel& field) {
    if (!field.HasType(FieldType::Car)) return false;
    const std::vector<CarStateTypes> states = field.States();
    // An empty list passes too. One state outside these three refuses the car, so RANDOM_COLOR
    // together with BLOCKED is out, and so is a car that already has HAT.
    return std::all_of(states.begin(), states.end(), [](CarStateTypes state) {
        return state == CarStateTypes::NONE || state == CarStateTypes::RANDOM_COLOR ||
               state == CarStateTypes::RANDOM_DIRECTION;
    });
}

}  // namespace

HatCollectable::HatCollectable(IHatAnimator& animator, std::function<bool(int collected)> generationEnabled, Pick pick)
    : animator_(animator), generationEnabled_(std::move(generationEnabled)), pick_(std::move(pick)) {}

void HatCollectable::Destroy() {
    lifetime_.Renew();
    worn_.reset();
    generatedField_ = nullptr;
    collectedCount_ = 0;
}

// Places no next hat, unlike the paths through a hit or an escape.
void HatCollectable::ClearHat() {
    if (generatedField_ == nullptr) throw std::logic_error("No car wears a hat");
    TakeOff();
    HandleCollection();
}

void HatCollectable::GenerateHat() {
    if (board_ == nullptr || !GenerationEnabled()) return;
    // A car that has been hit is off the grid already, on its way out.
    const FieldList candidates = board_->FinderModule().FindFields(
        [this](const FieldModel& field) { return MayWearHat(field) && board_->GetField(field.Position()) == &field; });
    if (candidates.empty()) return;
    // `pick_` must return an index below the size it is given; `at` throws on anything else.
    FieldModel& field = *candidates.at(pick_(candidates.size()));
    generatedField_ = &field;
    field.AddState(CarStateTypes::HAT);
    // The three subscriptions below share worn_, so TakeOff ends them together and one hat is not
    // counted twice.
    LifetimeRef worn = worn_.emplace(lifetime_);
    field.OnHit().Subscribe(worn, [this, &field](int, HitType) { HandleHit(field.Position()); });
    // A road roller hits through an action, and takes the car as surely as any other hit.
    field.OnHitAction().Subscribe(worn, [this, &field](const auto&) { HandleHit(field.Position()); });
    board_->EscapeController().OnCarEscaped().Subscribe(worn, [this](FieldModel& escaped) {
        // The event comes for every field that escapes, so the hat car is told apart by its
        // address.
        if (&escaped != generatedField_) return;
        const Direction direction = escaped.Direction();
        HandleCarEscaped(FinderHelper::GetPreviousPosition(escaped.Position(), direction),
                         direction == Direction::RIGHT);
    });
}

void HatCollectable::TakeOff() {
    if (generatedField_ != nullptr && generatedField_->HasState(CarStateTypes::HAT))
        generatedField_->RemoveState(CarStateTypes::HAT);
    worn_.reset();
}

// The count goes up before the event, so a listener that reads CollectedCount already finds this
// hat in it.
void HatCollectable::HandleCollection() {
    generatedField_ = nullptr;
    ++collectedCount_;
    onCollected_.Invoke();
}

// TakeOff comes before the wait, so a second hit during the animation is not heard.
// generatedField_ stays set until the animation ends, which keeps GenerationEnabled false
// meanwhile. The count is raised only afterwards, hence the + 1: with 2 hats collected, the
// counter shows 3.
Task<> HatCollectable::HandleHit(Point cell) {
    TakeOff();
    co_await animator_.BuildEndAnimationAsync(Life(), cell, collectedCount_ + 1);
    HandleCollection();
    HandleHatsGeneration();
}

// EscapeController destroys the car right after raising its event, so the pointer is dropped and
// the hat counted before the wait. collectedCount_ therefore needs no + 1 here.
Task<> HatCollectable::HandleCarEscaped(Point cell, bool shiftLeft) {
    TakeOff();
    HandleCollection();
    co_await animator_.BuildCounterAnimationAsync(Life(), cell, shiftLeft, collectedCount_);
    HandleHatsGeneration();
}

// GenerateHat checks its conditions again after the wait, as the task may want no more hats by
// then.
void HatCollectable::HandleHatsGeneration() {
    IMoveController& moves = board_->MoveController();
    if (!moves.InProgress()) return GenerateHat();
    moves.OnMoveFinished().Subscribe(waitingMove_.emplace(lifetime_), [this] {
        waitingMove_.reset();  // once
        GenerateHat();
    });
}

bool IsCarNeighborRule::IsAllowed(const TileModel& tile) const {
    return !finderModule
                .FindNeighbours(tile.Position(), [](const FieldModel& field) { return field.HasType(FieldType::Car); })
                .empty();
}

void FieldObjectGenerator::Generate(int objectsToGenerate, const std::function<void(TileModel&)>& onCompleted,
                                    const Pick& pick) const {
    // Tiles are judged once, before anything is placed. Each pick is erased from the list, so no
    // tile is used twice: asked for 3 with 2 candidates, the loop places 2 and stops.
    std::vector<TileModel*> candidates =
        board_.FinderModule().FindTiles([this](const TileModel& tile) { return IsValidForGeneration(tile); });
    while (objectsToGenerate > 0 && !candidates.empty()) {
        const auto chosen = candidates.begin() + static_cast<std::ptrdiff_t>(pick(candidates.size()));
        // Refers to the tile itself, not to the list's element, so it outlives the erase below.
        TileModel& tile = **chosen;
        candidates.erase(chosen);
        onCompleted(tile);
        --objectsToGenerate;
    }
}

bool FieldObjectGenerator::IsValidForGeneration(const TileModel& tile) const {
    return std::all_of(generationRules_.begin(), generationRules_.end(),
                       [&tile](const auto& rule) { return rule->IsAllowed(tile); });
}

void ObjectsCollectable::Init(BoardControllerBase& board) {
    board_ = &board;
    std::vector<std::unique_ptr<IGenerationRule>> rules;
    rules.push_back(std::make_unique<IsEmptyRule>());
    rules.push_back(std::make_unique<IsNotArrowRule>());
    rules.push_back(std::make_unique<IsCarNeighborRule>(board.FinderModule()));
    generator_.emplace(board, std::move(rules));
    board.MatchController().OnCarsMatched().Subscribe(lifetime_,
                                                      [this](const FieldList& fields) { HandleCarsMatched(fields); });
}

void ObjectsCollectable::Start() {
    generator_->Generate(objectsToGenerate_, [this](TileModel& tile) { GenerateCollectableObject(tile); }, pick_);
}

// Only forgets the objects; their fields stay with the board.
void ObjectsCollectable::Destroy() {
    lifetime_.Renew();
    if (generator_) generator_->Destroy();
    generatedObjects_.clear();
}

void ObjectsCollectable::GenerateCollectableObject(TileModel& tile) {
    FieldData data;
    data.type = FieldType::Collectable;
    data.asset = kAsset;
    data.SetPosition(tile.Position());
    FieldModel& object = board_->AddFieldAndView(data);
    generatedObjects_.push_back(&object);
    object.OnHit().Subscribe(lifetime_, [this, &object](int, HitType) { Collect(object); });
}

void ObjectsCollectable::HandleCarsMatched(const FieldList& fields) {
    for (const FieldModel* matched : fields) {
        // An object beside two matched cars is collected for the first one. Collect takes it out
        // of generatedObjects_, so the search around the second no longer finds it.
        const FieldList objects = board_->FinderModule().FindNeighbours(matched->Position(), [this](FieldModel& field) {
            return std::find(generatedObjects_.begin(), generatedObjects_.end(), &field) != generatedObjects_.end();
        });
        for (FieldModel* object : objects) Collect(*object);
    }
}

// Erasing the object first makes a later match or hit return early. The lock is then held through
// both delays, 0.5 + 0.66 = 1.16 seconds, and the object must stay alive until the second one
// ends.
void ObjectsCollectable::Collect(FieldModel& object) {
    const auto found = std::find(generatedObjects_.begin(), generatedObjects_.end(), &object);
    if (found == generatedObjects_.end()) return;
    generatedObjects_.erase(found);
    board_->Locker().Increase("ObjectsCollectable:Collecting");
    IDelayService& delays = board_->DelayService();
    delays.Delay(
        lifetime_,
        [this, &object, &delays] {
            onGathering_.Invoke(object);
            delays.Delay(
                lifetime_,
                [this, &object] {
                    // The object goes before the lock is released, so whatever the release sets
                    // off no longer finds it on the board.
                    board_->DestroyField(object);
                    board_->Locker().Decrease("OnCollectedCompleted");
                    onCollected_.Invoke();
                },
                kGatherAnimationDuration);
        },
        kGatherStartDelay);
}

}  // namespace Jastrel::Gameplay
