/*
 * Supplies sound events that do nothing, so that whoever raises them gets a real object to call
 * instead of a null pointer.
 */
#include "gameplay/setup/game_presentation.h"

#include "gameplay/board/i_gameplay_sound_events.h"

namespace Jastrel::Gameplay {
namespace {

// Holds no state. A new event in the interface needs an empty override here too if it is pure
// virtual, or this class can no longer be created.
class NoSounds final : public IGameplaySoundEvents {
public:
    void PlayTowTruckSound() override {}
    void PlayPoliceSound() override {}
    void PlayClownSound() override {}
    void PlayJokerSound() override {}
    void PlayTrainEscapeSound(const FieldModel&) override {}
    void StartTrainSound(const FieldModel&) override {}
    void StopTrainSound(const FieldModel&) override {}
    void PlayMatchSound(int) override {}
    void PlayTargetCompletedSound(const GameTarget&) override {}
    void PlayTrafficLightToggleSound() override {}
    void PlayConnectedTrafficLightToggleSound() override {}
    void PlaySmogAppeared() override {}
};

}  // namespace

// Makes a new object on each call, which the caller then owns.
std::unique_ptr<IGameplaySoundEvents> GamePresentation::CreateSoundEvents() {
    return std::make_unique<NoSounds>();
}

}  // namespace Jastrel::Gameplay
