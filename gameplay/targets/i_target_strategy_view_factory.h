#pragma once

#include <memory>

#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

class TileModel;

class ITileTargetStrategyView {
public:
    virtual ~ITileTargetStrategyView() = default;

    /// The game has ended: drop the effects still pending. Nothing is called afterwards.
    virtual void Destroy() = 0;

    /// The tile's snow was just cleared, or grass just grew on it.
    virtual void TargetMet(TileModel& tile) = 0;
};

class ILandingStrategyView {
public:
    virtual ~ILandingStrategyView() = default;

    /// Lands an aircraft on the pad or runway that starts at `targetPoint`. Landings may overlap.
    virtual Task<> LandAsync(Point targetPoint) = 0;
};

/// Asked once per goal of these kinds, while the target controller is being constructed.
class ITargetStrategyViewFactory {
public:
    virtual ~ITargetStrategyViewFactory() = default;

    virtual std::unique_ptr<ITileTargetStrategyView> CreateSnow(int targetId) = 0;
    virtual std::unique_ptr<ITileTargetStrategyView> CreateGrass(int targetId) = 0;
    virtual std::unique_ptr<ILandingStrategyView> CreateChopper() = 0;
    virtual std::unique_ptr<ILandingStrategyView> CreateSmallPlane() = 0;
    virtual std::unique_ptr<ILandingStrategyView> CreateBigPlane() = 0;
};

}  // namespace Jastrel::Gameplay
