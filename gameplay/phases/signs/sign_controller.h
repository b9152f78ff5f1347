#pragma once

#include <memory>

#include "gameplay/phases/signs/i_sign_controller.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;
class FieldModel;

/// A run moves one direction's vehicles at each release of the lock, until a whole round of directions finds none.
class SignController final : public ISignController {
public:
    SignController(BoardControllerBase& controller, std::unique_ptr<ISignHelper> helper);

    bool InProgress() const override { return inProgress_; }
    bool Check() override;
    void Move() override;
    Direction GetDirection(Point position) const override { return helper_->GetDirection(position); }
    void Destroy() override { run_.End(); }

private:
    void MoveOneByOne();
    bool MoveNextGroup();
    void EndRun();
    bool CanGo(const TileModel& sign) const;
    bool IsVehicle(const FieldModel& field) const;

    BoardControllerBase& controller_;
    std::unique_ptr<ISignHelper> helper_;
    std::size_t direction_ = 0;  ///< index into the move order; a run goes on where the last one stopped
    std::vector<FieldModel*> group_;
    bool inProgress_ = false;
    Lifetime run_;
};

}  // namespace Jastrel::Gameplay
