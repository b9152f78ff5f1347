#pragma once

#include "gameplay/phases/movers/i_road_following_vehicle_helper.h"

namespace Jastrel::Gameplay {

/// The rules' share of a road vehicle; a subclass adds dust, sounds and the pause at the finish.
class RoadFollowingVehicleHelperBase : public IRoadFollowingVehicleHelper {
public:
    explicit RoadFollowingVehicleHelperBase(BoardControllerBase& controller) : controller_(controller) {}

    void UpdateVehicle(FieldModel& field, Point position) final;
    std::unique_ptr<IPathFollowingVehicleMovement> CreateMovement(const FieldModel& field, int targetId) final;
    bool IsFinishTile(Point position, int targetId) const final;

    /// Does not wait. An override calls Escape and then `afterEscape`, exactly once, now or `finishDelay` seconds
    /// later.
    void EscapeAfterDelay(float finishDelay, FieldModel& field, std::function<void(FieldModel&)> afterEscape) override;

    void PlayAnimations(FieldModel&) override {}
    void PlaySound(FieldModel&) override {}
    void StopSound() override {}

protected:
    /// An override must end by calling this.
    virtual void Escape(FieldModel& field);

    ScoreType GetScore(const FieldModel& field) const;

    BoardControllerBase& controller_;
};

}  // namespace Jastrel::Gameplay
