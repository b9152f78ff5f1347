#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "gameplay/targets/abstract_target_strategy.h"
#include "gameplay/targets/i_target_strategy_view_factory.h"

namespace Jastrel::Gameplay {

/// The square of blocker fields that an aircraft leaves on the board, and what its landing scores.
struct Aircraft {
    std::string_view prefab;
    int objectId;
    int size;
    ScoreType scoreType;
};

/// Lands an aircraft on every one of the goal's places that has become free. These goals count by themselves, with no
/// goal item flying to the HUD.
class LandingTargetStrategy : public AbstractTargetStrategy, public ILandingTargetStrategy {
public:
    Event<>& OnLanded() final { return onLanded_; }
    bool CanRun() final;

protected:
    LandingTargetStrategy(const TargetStrategySetup& setup, std::unique_ptr<ILandingStrategyView> view,
                          const Aircraft& aircraft);

    virtual bool IsFreePlace(const TileModel& tile) const = 0;
    virtual Task<> LandAsync(Point position) = 0;

    /// Side by side.
    Task<> LandOnAll(std::span<const Point> places);
    Task<> ShowLanding(Point position);
    void CreateBlockerFields(Point origin);

    const Aircraft aircraft_;
    std::vector<Point> freePlaces_;  // as of the latest CanRun

private:
    std::unique_ptr<ILandingStrategyView> view_;
    Event<> onLanded_;
};

/// A pad is the top-left cell of a 2 x 2 area. A helicopter takes its cells, and counts, once it is down.
class ChopperTargetStrategy final : public LandingTargetStrategy {
public:
    ChopperTargetStrategy(const TargetStrategySetup& setup, std::unique_ptr<ILandingStrategyView> view);

    Task<> Run() override;

private:
    bool IsFreePlace(const TileModel& tile) const override;
    Task<> LandAsync(Point position) override;
};

/// A runway goes right or down from its start tile, whose value is its length. A plane takes its cells, and counts, as
/// its landing begins.
class PlaneTargetStrategy final : public LandingTargetStrategy {
public:
    PlaneTargetStrategy(const TargetStrategySetup& setup, std::unique_ptr<ILandingStrategyView> view);

    Task<> Run() override;

private:
    bool IsFreePlace(const TileModel& tile) const override;
    Task<> LandAsync(Point position) override;
    Task<> LandOnRunways(bool vertical);
    void BlockLandingPlace(const TileModel& start);
    void PlayAirplaneSounds();
};

}  // namespace Jastrel::Gameplay
