/*
 * Answers the rules' sound cues in one of two ways: by name straight through the audio service, or
 * through the view's GameSounds, which keeps state across calls such as the pitch of matches and
 * the trains under way. Goals may bring their own completion sound, looked up by field id.
 */
#include "app/game/board/gameplay_sound_events.h"

#include "app/game/board/board_view.h"

namespace Vantor {

void GameplaySoundEvents::Play(std::string_view sound) const {
    view_.Peers().audio->Play(sound);
}

void GameplaySoundEvents::PlayTrainEscapeSound(const FieldModel& field) {
    const GameTarget* const goal = view_.Targets().TryGet(field.Id());
    // A field without a goal, or a goal with no sound of its own, falls back to the common one.
    Play(goal != nullptr && !goal->view.completeSfx.empty() ? goal->view.completeSfx : "train_out");
}

void GameplaySoundEvents::StartTrainSound(const FieldModel& /*field*/) {
    view_.Sounds().StartTrain();
}

void GameplaySoundEvents::StopTrainSound(const FieldModel& field) {
    view_.Sounds().StopTrain();
    // The closing sound is for Train goals only; a tram just ends its share of the loop.
    if (view_.Targets().IsIdOfType(field.Id(), TargetType::Train)) Play("train_movement2");
}

void GameplaySoundEvents::PlayMatchSound(int matchCount) {
    view_.Sounds().Match(matchCount);
}

void GameplaySoundEvents::PlayTargetCompletedSound(const GameTarget& target) {
    if (!target.view.completeSfx.empty()) Play(target.view.completeSfx);
}

void GameplaySoundEvents::PlayTrafficLightToggleSound() {
    view_.Sounds().Play(SingleSound::Pole);
}

void GameplaySoundEvents::PlayConnectedTrafficLightToggleSound() {
    view_.Sounds().Play(SingleSound::ChangeablePole);
}

}  // namespace Vantor
