#include "gameplay/score/escape_controller.h"

#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_fly_animation_controller.h"

namespace Jastrel::Gameplay {
namespace {

// An escaping field already stands beyond the outline; this is the last cell it had on the board.
Point ConvertPositionToCurrent(Point position, Direction direction) {
    return direction == Direction::NONE ? position : FinderHelper::GetPreviousPosition(position, direction);
}

}  // namespace

void EscapeController::StartEscape(FieldModel& field) {
    if (!field.HasType(FieldType::Target)) {
        controller_.ScoreController().AddCarEscape();
        return;
    }
    controller_.FlyAnimationController().AnimateTarget(ConvertPositionToCurrent(field.Position(), field.Direction()),
                                                       field.Id());
    controller_.ScoreController().Add(ScoreType::AMBULANCE);
}

void EscapeController::EscapeFinished(FieldModel& field) {
    onCarEscaped_.Invoke(field);
    controller_.DestroyField(field);
}

}  // namespace Jastrel::Gameplay
