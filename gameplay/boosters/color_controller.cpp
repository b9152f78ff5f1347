/*
 * Decides which car the player gets next. Bonus cars form a stack that is served from the back,
 * and beneath it lies a shuffled queue of car ids filled from the level's pool. `GetCar` only
 * looks, and gives the same car until `DequeueCar` takes it away, a bonus car is added or a bonus
 * car's colour leaves the board. Random draws advance a source shared with the game, so an extra
 * draw or a changed order alters seeded games.
 */
#include "gameplay/boosters/color_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "gameplay/board/board_controller_base.h"
#include "gameplay/boosters/booster_utils.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/level/targets_info.h"
#include "shared/enum_names.h"
#include "shared/list.h"
#include "shared/log.h"
#include "shared/random.h"

namespace Jastrel::Gameplay {
namespace {

constexpr int kShuffleKeyRange = 500;

// Throws for NONE. `AddBonusCar` calls it while building the car, so a bad type leaves the stack
// unchanged.
std::string_view BoosterAsset(BoostType type) {
    switch (type) {
        case BoostType::JOKER: return GameplayPrefabUtils::JOKER;
        case BoostType::CLOWN: return GameplayPrefabUtils::CLOWN;
        case BoostType::TOWTRUCK: return GameplayPrefabUtils::TOWTRUCK;
        case BoostType::POLICE: return GameplayPrefabUtils::POLICE_CAR;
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
    // Colour alone is not enough here: the field must also have a stake left or be a colour
    // target.
    return field.Color() == car.color &&
           (field.Stake() > 0 || targets.IsIdOfType(field.Id(), TargetsInfo::ColorTargets));
}

}  // namespace

ColorController::ColorController(BoardControllerBase& controller)
    : controller_(controller), randomNumbers_(&controller.Random()) {}

ColorController::~ColorController() = default;

std::unique_ptr<ColorController> ColorController::Copy() const {
    auto copy = std::make_unique<ColorController>(controller_);
    // The copy starts from the same random state but owns its source, so its draws do not advance
    // the game's. It still reads the same live board.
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
    // Pushed in reverse because the back is served first: ids 3, 5, 7 go in as 7, 5, 3, and 3
    // comes out first.
    for (auto id = predeterminedColors.rbegin(); id != predeterminedColors.rend(); ++id) {
        bonusCars_.push_back(GetCarById(*id));
    }
}

void ColorController::DequeueCar() {
    // The remembered car goes whichever source is popped. With both sources empty, nothing else
    // happens.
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
        // Boosters are served whatever is on the board. Only plain cars must still be wanted
        // there.
        if (top.type != BoostType::NONE || IsOnBoard(top)) {
            return top;
        }
        Log::Warning(
            fmt::format("Color is not present on the board: {}. Removing it from the stack.", EnumName(top.color)));
        // The stack is not empty here, so this pops the car just examined and leaves the queue
        // alone.
        DequeueCar();
    }
    // Remembered because the search discards queue entries and may draw random numbers. Asking
    // again must do neither.
    if (!nextCar_) {
        nextCar_ = FindNextCar();
    }
    return *nextCar_;
}

Car ColorController::GetRandomCar() {
    if (randomCarsPool_.empty()) {
        return BoosterUtils::DrawFrom(GameplayPrefabUtils::GetCars(), *randomNumbers_);
    }
    // Each pool entry has one slot in this draw, whatever its `count`; the counts matter only in
    // `FillQueue`.
    return GetCarById(BoosterUtils::DrawFrom(randomCarsPool_, *randomNumbers_).type);
}

Car ColorController::FindRandomCar() {
    tmpCarIds_.clear();

    // Two passes, because seeded games depend on the order of the candidates: cars first, then other coloured things.
    const auto& fields = controller_.Model().GameFields();
    for (const FieldModel* field : fields) {
        if (BoosterUtils::IsCarField(*field)) {
            // Ids are collected once each, so nine cars of one kind and one of another have equal
            // chances.
            List::AddIfNotPresent(tmpCarIds_, field->Id());
        }
    }
    // Also picks up the colour of a joker that has taken one, which the first pass leaves out.
    for (const FieldModel* field : fields) {
        if (const Car* car = GameplayPrefabUtils::Car(field->Color())) {
            List::AddIfNotPresent(tmpCarIds_, car->id);
        }
    }
    return tmpCarIds_.empty() ? GetRandomCar() : GetCarById(BoosterUtils::DrawFrom(tmpCarIds_, *randomNumbers_));
}

Car ColorController::AddBonusCar(BoostType boostType, BoostSource source) {
    bonusCars_.push_back({.asset = BoosterAsset(boostType), .type = boostType, .source = source});
    // Makes the queue's front be checked against the board again once the bonus cars are gone.
    nextCar_.reset();
    return bonusCars_.back();
}

Car ColorController::GetCarById(int carId) const {
    const Car* car = GameplayPrefabUtils::Car(carId);
    // An unknown id becomes a joker, which `IsOnBoard` accepts on any board, so it is never
    // dropped from the queue.
    return car ? *car : Car{.asset = GameplayPrefabUtils::JOKER};
}

void ColorController::ClearBonusCars(FieldColor color) {
    std::erase_if(bonusCars_, [color](const Car& car) { return car.color == color; });
}

void ColorController::FillQueue() {
    for (const CarRandom& entry : randomCarsPool_) {
        // Counts of 2 for id 4 and 1 for id 7 append 4, 4, 7. A negative count is taken as 0, as
        // the cast would otherwise turn it into a huge size.
        queueOfCarsToPull_.insert(queueOfCarsToPull_.end(), static_cast<size_t>(std::max(entry.count, 0)), entry.type);
    }
    // Takes one number from the random source per fill, even when the pool is empty.
    queueOfCarsToPull_ = ShuffleFY(std::move(queueOfCarsToPull_), randomNumbers_->Next(kShuffleKeyRange));
}

// The chosen car stays at the front until `DequeueCar`. With 4, 4, 7, 4 queued and the colour of 4
// gone, the first two entries are dropped and 7 is served; the last 4 is checked only when it
// reaches the front.
Car ColorController::FindNextCar() {
    auto& queue = queueOfCarsToPull_;
    if (queue.empty()) {
        FillQueue();
    }

    // Cars whose colour has gone are dropped for good, not put off.
    queue.erase(queue.begin(),
                std::find_if(queue.begin(), queue.end(), [this](int id) { return IsOnBoard(GetCarById(id)); }));
    // Nothing in the queue was usable. The substitute is queued too, so that `DequeueCar` has an
    // entry to remove.
    if (queue.empty()) {
        queue.push_back(FindRandomCar().id);
    }
    return GetCarById(queue.front());
}

bool ColorController::IsOnBoard(const Car& car) const {
    if (car.asset == GameplayPrefabUtils::JOKER) {
        return true;
    }
    const GameTargets& targets = controller_.Settings().targets;
    return List::Any(controller_.Model().GameFields(),
                     [&](const FieldModel* field) { return KeepsInPlay(*field, car, targets); });
}

}  // namespace Jastrel::Gameplay
