/*
 * Declares the adapter between the rules' sound interface and the board's audio. Cues with one
 * fixed sound are answered inline; those that need a goal lookup or the shared GameSounds are
 * defined in the source file.
 */
#pragma once

#include "app/common/contracts/primitives.h"
#include "gameplay/board/i_gameplay_sound_events.h"

namespace Vantor {

class BoardView;

/// Answers the rules' sound cues.
class GameplaySoundEvents final : public IGameplaySoundEvents {
public:
    // Keeps a reference only, so the view must outlive this object.
    explicit GameplaySoundEvents(BoardView& view) : view_(view) {}

    void PlayTowTruckSound() override { Play("sprayer_hit"); }
    void PlayPoliceSound() override { Play("line_clear"); }
    void PlayClownSound() override { Play("clown_use"); }
    void PlayJokerSound() override { Play("bus_colour"); }
    void PlaySmogAppeared() override { Play("smog_on"); }
    void PlayTrainEscapeSound(const FieldModel& field) override;
    void StartTrainSound(const FieldModel& field) override;
    void StopTrainSound(const FieldModel& field) override;
    void PlayMatchSound(int matchCount) override;
    void PlayTargetCompletedSound(const GameTarget& target) override;
    void PlayTrafficLightToggleSound() override;
    void PlayConnectedTrafficLightToggleSound() override;

private:
    // Goes past GameSounds, so these sounds are neither queued nor merged there.
    void Play(std::string_view sound) const;

    BoardView& view_;
};

}  // namespace Vantor
