#pragma once

#include <string>

#include "gameplay/level/enums.h"
#include "gameplay/level/primitives.h"
#include "shared/core/event.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

class FieldModel;
struct FieldData;

/// One cell of the board: the ground, and a link to the field standing on it.
class TileModel {
public:
    /// A cell that the level leaves out: blocked and not accessible.
    explicit TileModel(Point position);
    explicit TileModel(const FieldData& data);

    Point Position() const { return position_; }
    bool Accessible() const { return accessible_; }
    bool IsBlocked() const { return blocked_ || barrier_ != 0; }
    bool IsEmpty() const { return model_ == nullptr && !IsBlocked(); }

    FieldModel* Model() const { return model_; }
    void SetModel(FieldModel* field) { model_ = field; }

    /// The goal that this cell belongs to, and its value for that goal: 1 for snow or grass, a runway's length, a rail
    /// or road piece, a finish.
    int Id() const { return id_; }
    int Target() const { return target_; }
    void SetTarget(int id, int target);
    void ClearTarget() { SetTarget(id_, 0); }
    /// Goal id, old value, new value; raised also when nothing changed.
    Event<int, int, int>& TargetChanged() { return targetChanged_; }

    Gameplay::Direction Arrow() const { return arrow_; }
    Gameplay::Direction Sign() const { return sign_; }
    Gameplay::Direction Direction() const { return direction_; }
    Gameplay::Direction RunwayDirection() const { return runwayDirection_; }
    StopState Stop() const { return stop_; }
    void SetStop(StopState stop) { stop_ = stop; }
    /// 0 for none, `kBarrierSign` under an arm, the arm's length on a base.
    int Barrier() const { return barrier_; }
    void SetBarrier(int barrier) { barrier_ = barrier; }
    /// The hit points of the multi-cell obstacle that covers this cell.
    int Obstacle() const { return obstacle_; }
    void SetObstacle(int obstacle) { obstacle_ = obstacle; }

    /// Leaves a bare, empty cell. Raises nothing.
    void Destroy();
    std::string ToString() const;

private:
    FieldModel* model_ = nullptr;
    Point position_;
    bool accessible_ = false;
    bool blocked_ = false;
    int barrier_ = 0;
    int id_ = 0;
    int target_ = 0;
    int obstacle_ = 0;
    StopState stop_{};
    Gameplay::Direction arrow_{};
    Gameplay::Direction sign_{};
    Gameplay::Direction direction_{};
    Gameplay::Direction runwayDirection_{};
    Event<int, int, int> targetChanged_;
};

}  // namespace Jastrel::Gameplay
