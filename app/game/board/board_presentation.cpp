#include "app/game/board/board_presentation.h"

#include "app/contracts/assets/i_audio_service.h"
#include "app/game/board/board_view.h"
#include "app/model/names/animation_hashes.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/score/score_buffers.h"

namespace Vantor {

void BoardPresentation::ShowField(FieldModel& field) {
    view_.CreateField(field);
}

void BoardPresentation::ShowMove(FieldModel& field, const FieldMove& move) {
    if (FieldView* shown = view_.FindField(field)) shown->Move(move);
}

void BoardPresentation::ShowOutlineCrossed(FieldModel& field) {
    const IScoreController& score = view_.Controller().ScoreController();
    const bool isGoal = field.HasType(FieldType::Target);
    const FieldView* shown = view_.FindField(field);
    view_.TextController().DelayScore(
        shown ? Vec2(shown->Go().Position()) : view_.PositionOf(field.Position()), field.Position(),
        isGoal ? score.GetPoints(ScoreType::AMBULANCE) : score.RunCar().GetLast(),
        isGoal ? GamePlayCarColorTypes::TARGET : GamePlayCarColorTypes::AsText(field.Color()));
}

void BoardPresentation::ShowRailExit(FieldModel& locomotive, float /*seconds*/) {
    FieldList train = locomotive.Children();
    train.push_back(&locomotive);
    for (const FieldModel* part : train) {
        if (FieldView* shown = view_.FindField(*part)) shown->PlayAnimation(AnimationHashes::JUMP);
    }
    view_.Services().AudioService().Play("train_out");
}

void BoardPresentation::ShowNextCar(const Car& car) {
    view_.ShowCarInRibbonPanel(car);
}

void BoardPresentation::ShowPoints(int points, std::string_view color, Point cell, float delay) {
    view_.ShowScoreFx({points, std::string(color), view_.PositionOf(cell), delay});
}

}  // namespace Vantor
