/*
 * Keeps the stepping code in one base class, while the train and tram classes supply just the
 * wagon limit, prefab and customization id. The base holds no state about any one vehicle, so one
 * helper can serve all the vehicles of a goal.
 */
#pragma once

#include <string_view>

#include "gameplay/phases/rails/i_rail_move_helper_factory.h"

namespace Jastrel::Gameplay {

class RailVehicleMoveHelper : public IRailVehicleMoveHelper {
public:
    // Null when the vehicle has its full number of wagons. Otherwise the new wagon is on the grid,
    // and a caller that is still moving must take it off.
    FieldModel* SpawnWagonIfShould(FieldModel& locomotive) override;
    void UpdateWagons(FieldModel& field, const IPathFollowingVehicleMovement& movement) override;
    void UpdateVehicle(FieldModel& field, Point position) override;
    bool IsEscape(Point nextPosition) const override;

protected:
    RailVehicleMoveHelper(BoardControllerBase& controller, int wagons, std::string_view wagonPrefab,
                          int wagonCustomizationId);

private:
    BoardControllerBase& controller_;
    int wagons_;  ///< at most, counting those that the level starts with
    // A view, not a copy, so the text must outlive the helper.
    std::string_view wagonPrefab_;
    int wagonCustomizationId_;
};

class TrainMoveHelper final : public RailVehicleMoveHelper {
public:
    static constexpr int kWagonCustomizationId = 1;

    TrainMoveHelper(BoardControllerBase& controller, int wagons);
};

class TramMoveHelper final : public RailVehicleMoveHelper {
public:
    static constexpr int kWagons = 3;
    static constexpr int kWagonCustomizationId = 2;

    explicit TramMoveHelper(BoardControllerBase& controller);
};

}  // namespace Jastrel::Gameplay
