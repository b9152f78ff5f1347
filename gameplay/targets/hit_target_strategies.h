#pragma once

#include <vector>

#include "gameplay/targets/abstract_target_strategy.h"

namespace Jastrel::Gameplay {

class FieldModel;
class IBoardViewBase;

/// A goal whose fields stand on the board and lose a hit point to each run matched beside them. The strategy only deals
/// the hits: it is the field's hit reaction that sends the goal item on its way.
class HitTargetStrategy : public AbstractTargetStrategy, public IEscapableTargetStrategy {
public:
    void Init() final;
    void Destroy() final { listening_.End(); }
    void Escape(TileModel& tile) final;

protected:
    explicit HitTargetStrategy(const TargetStrategySetup& setup);

    /// Whether a matched car hits the target beside it. `alreadyHit` tells that another car of the same run has.
    virtual bool Hits(const FieldModel& car, const FieldModel& target, bool alreadyHit) const;

    /// The field has just lost its last hit point.
    virtual void Escaped(FieldModel& target) = 0;

    /// Goal items land later, so this takes effect at the first removal after the goal was reached.
    void StopListeningIfComplete();

private:
    void CarsMatched(const std::vector<FieldModel*>& cars);
    void Modify(FieldModel& target);

    std::vector<const FieldModel*> hitByRun_;
    Lifetime listening_;
};

/// Wrecks, balloons, tires and bins.
class BollardTargetStrategy final : public HitTargetStrategy {
public:
    /// The score text waits `scoreDelay` seconds for the field's last animation.
    BollardTargetStrategy(const TargetStrategySetup& setup, IBoardViewBase& view, ScoreType scoreType,
                          float scoreDelay);

    /// True once after a removal. The turn is empty; it makes the move loop pause and start over.
    bool CanRun() override;

private:
    void Escaped(FieldModel& target) override;
    void ShowScores(const FieldModel& target);

    IBoardViewBase& view_;
    ScoreType scoreType_;
    float scoreDelay_;
    bool wasRemoved_ = false;
};

/// A battery car without hit points drives off, and scores and counts as an escape.
class BatteryCarTargetStrategy final : public HitTargetStrategy {
public:
    explicit BatteryCarTargetStrategy(const TargetStrategySetup& setup) : HitTargetStrategy(setup) {}

private:
    void Escaped(FieldModel& /*target*/) override {}
};

/// Hit by every matched car of its own colour beside it, and removed at once.
class ColorTargetStrategy final : public HitTargetStrategy {
public:
    ColorTargetStrategy(const TargetStrategySetup& setup, IBoardViewBase& view)
        : HitTargetStrategy(setup), view_(view) {}

private:
    bool Hits(const FieldModel& car, const FieldModel& target, bool alreadyHit) const override;
    void Escaped(FieldModel& target) override;

    IBoardViewBase& view_;
};

}  // namespace Jastrel::Gameplay
