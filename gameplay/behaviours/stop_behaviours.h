#pragma once

#include <vector>

#include "gameplay/behaviours/i_behaviour.h"
#include "gameplay/level/primitives.h"
#include "shared/core/lifetime.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class FieldModel;
class ISleepBehaviour;

/// Watches the cells of one kind of stop for a field whose move ends there. Driving across one does nothing.
class StopBehaviour : public IBehaviour {
public:
    StopBehaviour(std::vector<Point> stops, BoardControllerBase& board);

    void MoveFinished() final {}
    void Init() final;
    void Destroy() final { listening_.End(); }

protected:
    virtual void Stopped(FieldModel& field) = 0;

    BoardControllerBase& board_;
    std::vector<Point> stops_;

private:
    Lifetime listening_;
};

/// Puts cars and ambulances to sleep. The level must have a sleep behaviour too.
class StopSleepBehaviour final : public StopBehaviour {
public:
    using StopBehaviour::StopBehaviour;

private:
    void Stopped(FieldModel& field) override;

    ISleepBehaviour* sleepBehaviour_ = nullptr;
};

class StopBlockBehaviour final : public StopBehaviour {
public:
    using StopBehaviour::StopBehaviour;

private:
    void Stopped(FieldModel& field) override;
};

/// Each of its stops tars one car and is then spent. A tow truck does not stick.
class StopTarBehaviour final : public StopBehaviour {
public:
    using StopBehaviour::StopBehaviour;

private:
    void Stopped(FieldModel& field) override;
};

}  // namespace Jastrel::Gameplay
