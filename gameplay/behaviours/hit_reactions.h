#pragma once

#include <memory>

#include "gameplay/behaviours/i_hit.h"
#include "shared/core/lifetime.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

/// Every reaction waits for its animator first, and only then changes the board.
class HitReaction : public IHitBase {
public:
    HitReaction(BoardControllerBase& controller, FieldModel& field, std::unique_ptr<IHitAnimator> animator);

    using IHitBase::ExecuteAsync;
    Task<> ExecuteAsync(int participantsCount, HitType type) override;
    void Destroy() final { animator_->Destroy(); }

    LifetimeRef Life() const { return lifetime_; }

protected:
    BoardControllerBase& controller_;
    FieldModel& field_;
    std::unique_ptr<IHitAnimator> animator_;

private:
    Lifetime lifetime_;
};

/// Cars, antennas and traffic lights.
class DestroyOnHit final : public HitReaction {
public:
    using HitReaction::ExecuteAsync;
    using HitReaction::HitReaction;

    Task<> ExecuteAsync(HitContext context) override;
};

/// Smog. It scores unless its latest hit was a booster's.
class AddScoreAndDestroy final : public HitReaction {
public:
    using HitReaction::ExecuteAsync;
    using HitReaction::HitReaction;

    Task<> ExecuteAsync(HitContext context) override;

private:
    HitType hitType_ = HitType::Common;
};

/// Road cones.
class DestroyConeOnZeroHitPoints final : public HitReaction {
public:
    using HitReaction::HitReaction;

    Task<> ExecuteAsync(int participantsCount, HitType type) override;
    Task<> ExecuteAsync(HitContext context) override;

private:
    Task<> DestroyIfEmptyAfter(Task<> animation);
};

/// Colour targets, which their goal removes. Give it `EmptyHitAnimation`: with an animator that takes time, two hits
/// of one run would both find the target spent and send two goal items.
class FlyToScore final : public HitReaction {
public:
    using HitReaction::ExecuteAsync;
    using HitReaction::HitReaction;

    Task<> ExecuteAsync(HitContext context) override;
};

/// Bins, tires, balloons and wrecks. When hits overlap, the field goes after the last of them.
class FlyToScoreOnZeroHitPoints final : public HitReaction {
public:
    using HitReaction::ExecuteAsync;
    using HitReaction::HitReaction;

    Task<> ExecuteAsync(HitContext context) override;

private:
    int queuedAnimations_ = 0;
};

/// Battery cars, barriers, silos, fountains and collectables: the hit is only shown.
class DoNothingOnHit final : public HitReaction {
public:
    using HitReaction::HitReaction;

    Task<> ExecuteAsync(int participantsCount, HitType type) override;
    Task<> ExecuteAsync(HitContext context) override { return animator_->AnimateAsync(context); }
};

}  // namespace Jastrel::Gameplay
