/*
 * Decides which car comes next and puts it on the board when the player taps an arrow.
 * ColorController looks first at a stack of bonus cars and then at a shuffled queue; GetCar shows
 * the next car and DequeueCar removes it. SpawnControllerBase turns a press and release on the
 * same arrow into a spawn: it takes that car, creates its field, pays a move and starts the car or
 * its booster. Random draws share one generator, so their order matters to seeded games.
 */
#include "gameplay/phases/spawn.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/boosters/booster_utils.h"
#include "gameplay/boosters/i_bonus_car_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/level/field_data.h"
#include "gameplay/level/targets_info.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "shared/enum_names.h"
#include "shared/list.h"
#include "shared/log.h"
#include "shared/random.h"

namespace Jastrel::Gameplay {

namespace {

// Bounds the shuffle key drawn in FillQueue, so a change here can alter the queue that a seed
// gives.
constexpr int kShuffleKeyRange = 500;

std::string_view BoosterAsset(BoostType type) {
    switch (type) {
        case BoostType::JOKER: return GameplayPrefabUtils::kJoker;
        case BoostType::CLOWN: return GameplayPrefabUtils::kClown;
        case BoostType::TOWTRUCK: return GameplayPrefabUtils::kTowtruck;
        case BoostType::POLICE: return GameplayPrefabUtils::kPoliceCar;
        default: throw std::invalid_argument(fmt::format("There is no booster car of type {}", static_cast<int>(type)));
    }
}

// Whether the field gives the player a reason to want this car.
bool KeepsInPlay(const FieldModel& field, const Car& car, const GameTargets& targets) {
    if (field.Id() == car.id && field.HasType(FieldType::Car)) {
        return true;
    }
    if (field.HasState(CarStateTypes::TARPAULIN) && field.Tarpaulin() == car.color) {
        return true;
    }
    // Sharing the colour is not enough: the field must also carry a stake or be one of the colour
    // targets.
    return field.Color() == car.color &&
           (field.Stake() > 0 || targets.IsIdOfType(field.Id(), TargetsInfo::kColorTargets));
}

}  // namespace

ColorController::ColorController(BoardControllerBase& controller)
    : controller_(controller), randomNumbers_(&controller.Random()) {}

ColorController::~ColorController() = default;

std::unique_ptr<ColorController> ColorController::Copy() const {
    auto copy = std::make_unique<ColorController>(controller_);
    // The copy draws from its own generator, started at the same state, so it can look ahead
    // without advancing the real game's numbers.
    copy->copiedRandom_ = std::make_unique<RandomNumbers>(randomNumbers_->State());
    copy->randomNumbers_ = copy->copiedRandom_.get();
    copy->randomCarsPool_ = randomCarsPool_;
    copy->bonusCars_ = bonusCars_;
    copy->queueOfCarsToPull_ = queueOfCarsToPull_;
    copy->nextCar_ = nextCar_;
    return copy;
}

void ColorController::Init(std::span<const CarRandom> randomnessPool, std::span<const int> predeterminedColors) {
    randomCarsPool_.assign(randomnessPool.begin(), randomnessPool.end());
    FillQueue();
    // Pushed in reverse, because the stack is taken from the back: for ids 4, 7, 9 the car with id
    // 4 is on top and comes first.
    for (auto id = predeterminedColors.rbegin(); id != predeterminedColors.rend(); ++id) {
        bonusCars_.push_back(GetCarById(*id));
    }
}

void ColorController::DequeueCar() {
    // Bonus cars go first, and the queue loses its front only when there are none. The stored
    // choice must be cleared with it, or GetCar would return the same car again.
    nextCar_.reset();
    if (!bonusCars_.empty()) {
        bonusCars_.pop_back();
    } else if (!queueOfCarsToPull_.empty()) {
        queueOfCarsToPull_.erase(queueOfCarsToPull_.begin());
    }
}

Car ColorController::GetCar() {
    while (!bonusCars_.empty()) {
        const Car top = bonusCars_.back();
        // Booster cars are returned whatever the board holds; only plain cars are checked against
        // it.
        if (top.type != BoostType::NONE || IsOnBoard(top)) {
            return top;
        }
        Log::Warning(
            fmt::format("Color is not present on the board: {}. Removing it from the stack.", EnumName(top.color)));
        DequeueCar();
    }
    // The choice is kept, so repeated calls neither draw again nor check the board again until
    // DequeueCar or AddBonusCar clears it.
    if (!nextCar_) {
        nextCar_ = FindNextCar();
    }
    return *nextCar_;
}

Car ColorController::GetRandomCar() {
    // Without a level pool, any known car may come.
    if (randomCarsPool_.empty()) {
        return BoosterUtils::DrawFrom(GameplayPrefabUtils::GetCars(), *randomNumbers_);
    }
    return GetCarById(BoosterUtils::DrawFrom(randomCarsPool_, *randomNumbers_).type);
}

Car ColorController::FindRandomCar() {
    // Each id enters the list once, however many fields have it: ten red cars and one blue give
    // two candidates.
    tmpCarIds_.clear();

    // Two passes, because seeded games depend on the order of the candidates: cars first, then other coloured things.
    const auto& fields = controller_.Model().GameFields();
    for (const FieldModel* field : fields) {
        if (BoosterUtils::IsCarField(*field)) {
            List::AddIfNotPresent(tmpCarIds_, field->Id());
        }
    }
    for (const FieldModel* field : fields) {
        if (const Car* car = GameplayPrefabUtils::Car(field->Color())) {
            List::AddIfNotPresent(tmpCarIds_, car->id);
        }
    }
    return tmpCarIds_.empty() ? GetRandomCar() : GetCarById(BoosterUtils::DrawFrom(tmpCarIds_, *randomNumbers_));
}

Car ColorController::AddBonusCar(BoostType boostType, BoostSource source) {
    bonusCars_.push_back({.asset = BoosterAsset(boostType), .type = boostType, .source = source});
    // The new car is on top of the stack, so the next GetCar returns it. The queued car keeps its
    // place and is looked up again later.
    nextCar_.reset();
    return bonusCars_.back();
}

Car ColorController::GetCarById(int carId) const {
    const Car* car = GameplayPrefabUtils::Car(carId);
    // An unknown id becomes a joker, which IsOnBoard accepts, so such an entry is not dropped from
    // the queue.
    return car ? *car : Car{.asset = GameplayPrefabUtils::kJoker};
}

void ColorController::ClearBonusCars(FieldColor color) {
    std::erase_if(bonusCars_, [color](const Car& car) { return car.color == color; });
}

void ColorController::FillQueue() {
    for (const CarRandom& entry : randomCarsPool_) {
        // A negative count adds nothing. Type 5 with count 2 and type 7 with count -1 give 5, 5.
        queueOfCarsToPull_.insert(queueOfCarsToPull_.end(), static_cast<size_t>(std::max(entry.count, 0)), entry.type);
    }
    queueOfCarsToPull_ = ShuffleFY(std::move(queueOfCarsToPull_), randomNumbers_->Next(kShuffleKeyRange));
}

Car ColorController::FindNextCar() {
    auto& queue = queueOfCarsToPull_;
    if (queue.empty()) {
        FillQueue();
    }

    // Cars whose colour has gone are dropped for good, not put off.
    queue.erase(queue.begin(),
                std::find_if(queue.begin(), queue.end(), [this](int id) { return IsOnBoard(GetCarById(id)); }));
    // Reached when the queue held no car that is still wanted, or the pool is empty. One random
    // car is queued, so that front() is valid and DequeueCar has something to remove.
    if (queue.empty()) {
        queue.push_back(FindRandomCar().id);
    }
    return GetCarById(queue.front());
}

bool ColorController::IsOnBoard(const Car& car) const {
    if (car.asset == GameplayPrefabUtils::kJoker) {
        return true;
    }
    const GameTargets& targets = controller_.Settings().targets;
    return List::Any(controller_.Model().GameFields(),
                     [&](const FieldModel* field) { return KeepsInPlay(*field, car, targets); });
}

SpawnControllerBase::SpawnControllerBase(BoardControllerBase& controller)
    : controller_(controller), lifetime_(controller.Life()) {}

void SpawnControllerBase::OnInput(InputState state, Point point, PlayerInputType type) {
    if (!lifetime_.Alive()) {
        return;
    }
    if (state == InputState::Hit) {
        // A press only remembers the tile. Moving to another point forgets it, and coming back
        // does not restore it. With nothing remembered the comparison below is also unequal, so a
        // stray release spawns nothing.
        OnTilePressed(point);
    } else if (lastHitPoint_ != point) {
        ForgetTile();
    } else if (state == InputState::Release) {
        OnTileReleased(point, type);
    }
}

bool SpawnControllerBase::CheckIfFieldWasJustSpawned(const FieldModel& fieldModel) const {
    return &fieldModel == spawnedField_;
}

void SpawnControllerBase::Destroy() {
    lifetime_.End();
    onSpawn_.Clear();
}

bool SpawnControllerBase::CanSpawnAt(Point point) const {
    // Emptiness matters only at release; a press on an open arrow counts even while a car still
    // stands there.
    return IsOpenArrow(point) && controller_.IsTileEmpty(point);
}

bool SpawnControllerBase::IsOpenArrow(Point point) const {
    return controller_.ArrowModule().IsArrow(point) && !controller_.BlockedModule().IsBlocked(point);
}

void SpawnControllerBase::OnTilePressed(Point point) {
    if (!IsOpenArrow(point)) {
        ForgetTile();
        return;
    }
    lastHitPoint_ = point;
    OnTileRemembered(point);
}

void SpawnControllerBase::OnTileReleased(Point point, PlayerInputType type) {
    // Forgotten first, so that the tile is cleared whether or not a spawn follows.
    ForgetTile();
    if (CanSpawnAt(point)) {
        StartSpawnWorkflow(point, type);
    }
}

void SpawnControllerBase::ForgetTile() {
    lastHitPoint_.reset();
    OnTileForgotten();
}

void SpawnControllerBase::StartSpawnWorkflow(Point point, PlayerInputType type) {
    // Point and car are kept in members because the rest of the workflow runs from a callback,
    // which BeforeCreateField may call later.
    pointToSpawn_ = point;
    // Listeners run before the car is chosen, so a bonus car that they add is the one spawned.
    onBeforeSpawn_.Invoke(type, point);
    carToSpawn_ = controller_.ColorController().GetCar();
    controller_.ColorController().DequeueCar();
    BeforeCreateField(lifetime_.Guard([this] { ContinueSpawnWorkflow(); }));
}

Task<> SpawnControllerBase::ContinueSpawnWorkflow() {
    // Local copies, since the members may be overwritten by another spawn while this coroutine is
    // suspended.
    const Point point = pointToSpawn_;
    const Car car = carToSpawn_;
    FieldModel& field = CreateCarField();
    spawnedField_ = &field;
    onSpawn_.Invoke(point, field, car);

    // Both conditions are needed: an inventory booster still costs a move under the old behaviour.
    const bool isFree = car.source == BoostSource::Inventory && controller_.Settings().newBoostBehaviour;
    if (!isFree) {
        controller_.MovesLeftController().Decrease();
    }

    const IBonusCarController* booster = co_await controller_.BonusCarController().ActivateAsBoosterAsync(field);
    // No booster means an ordinary car. A booster that does all its own work skips the regular
    // move, but the finish event below is still sent.
    if (!booster || booster->NeedsRegularMoveProcessing()) {
        controller_.MoveController().Spawn(field.Direction());
        AfterCarMoveQueued();
    }
    onSpawnMoveFinished_.Invoke(point, field, car);
}

FieldModel& SpawnControllerBase::CreateCarField() {
    FieldData data;
    data.asset = carToSpawn_.asset;
    data.objectData.color = carToSpawn_.color;
    data.SetPosition(pointToSpawn_);
    data.objectData.objectId = carToSpawn_.id;
    data.objectData.direction = controller_.ArrowModule().GetDirection(pointToSpawn_);
    // Only the police car has a field type of its own; the other boosters enter as cars.
    data.type = carToSpawn_.type == BoostType::POLICE ? FieldType::Police : FieldType::Car;
    return controller_.AddFieldAndView(data);
}

}  // namespace Jastrel::Gameplay
