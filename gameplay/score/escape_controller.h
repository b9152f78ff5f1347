#pragma once

#include "gameplay/score/i_escape_controller.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

class EscapeController final : public IEscapeController {
public:
    explicit EscapeController(BoardControllerBase& controller) : controller_(controller) {}

    void StartEscape(FieldModel& field) override;
    void EscapeFinished(FieldModel& field) override;
    Event<FieldModel&>& OnCarEscaped() override { return onCarEscaped_; }

private:
    BoardControllerBase& controller_;
    Event<FieldModel&> onCarEscaped_;
};

}  // namespace Jastrel::Gameplay
