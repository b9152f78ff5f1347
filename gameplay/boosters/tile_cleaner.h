#pragma once

#include <memory>

#include "gameplay/boosters/i_target_cleaner.h"
#include "gameplay/boosters/i_tile_cleaner.h"

namespace Jastrel::Gameplay {

class IChangeablePoleBehaviour;
class IPoleBehaviour;
class ISleepBehaviour;
class ISmogBehaviour;
class IStakeBehaviour;
class ITarpaulinBehaviour;
struct GameSettings;

class TileCleaner final : public ITileCleaner {
public:
    TileCleaner(BoardControllerBase& boardController, const GameSettings& gameSettings);

    Event<FieldModel&>& OnCleanField() override { return onCleanField_; }
    Event<FieldModel&>& OnScoreFxDisplayed() override { return onScoreFxDisplayed_; }

    void Init() override;
    void Clean(Point position, bool addPoint) override;
    void CleanSnow(Point position) override;

private:
    /// False when the field is none of the kinds that every booster affects.
    bool TryCleanField(FieldModel& field, bool addPoint);
    void HitCar(FieldModel& car, bool addPoint);
    void RemoveStatuses(FieldModel& car, bool addPoint);
    void UncoverSilently(FieldModel& field, bool addPoint);

    BoardControllerBase& board_;
    std::unique_ptr<ITargetCleaner> targetCleaner_;

    // Each is null on a level that has no such fields.
    ISmogBehaviour* smog_ = nullptr;
    IStakeBehaviour* stakes_ = nullptr;
    ISleepBehaviour* sleep_ = nullptr;
    IPoleBehaviour* antennas_ = nullptr;
    IChangeablePoleBehaviour* trafficLights_ = nullptr;
    ITarpaulinBehaviour* tarpaulins_ = nullptr;

    Event<FieldModel&> onCleanField_;
    Event<FieldModel&> onScoreFxDisplayed_;
};

}  // namespace Jastrel::Gameplay
