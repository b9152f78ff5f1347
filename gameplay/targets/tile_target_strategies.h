#pragma once

#include <memory>
#include <vector>

#include "gameplay/targets/abstract_target_strategy.h"
#include "gameplay/targets/i_target_strategy_view_factory.h"

namespace Jastrel::Gameplay {

class FieldModel;

/// A match clears the snow under its cars.
class SnowTargetStrategy final : public AbstractTargetStrategy, public IEscapableTargetStrategy {
public:
    SnowTargetStrategy(const TargetStrategySetup& setup, std::unique_ptr<ITileTargetStrategyView> view);

    void Init() override;
    void Destroy() override;
    void Escape(TileModel& tile) override;

private:
    void CarsMatched(const std::vector<FieldModel*>& cars);

    std::unique_ptr<ITileTargetStrategyView> view_;
    Lifetime listening_;
};

/// A match that touches grass spreads it under all of its cars. The grass the level starts with counts too.
class GrassTargetStrategy final : public AbstractTargetStrategy {
public:
    GrassTargetStrategy(const TargetStrategySetup& setup, std::unique_ptr<ITileTargetStrategyView> view);

    void Init() override;
    void Destroy() override;

private:
    void OnCarMatchFinished();
    bool CheckMatchers();
    bool IsGrassOnField(const FieldModel* car) const;
    void SpawnGrass(const FieldModel* car);

    std::unique_ptr<ITileTargetStrategyView> view_;
    std::vector<std::vector<FieldModel*>> matchStorage_;  // the runs of the match step under way
    Lifetime listening_;
};

}  // namespace Jastrel::Gameplay
