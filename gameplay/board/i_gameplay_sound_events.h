/*
 * Lets the rules announce what has happened as a sound cue, with no result returned to the caller.
 */
#pragma once

namespace Jastrel::Gameplay {

// Declarations are enough here, because both types are only passed by reference.
class FieldModel;
struct GameTarget;

/// The rules' sound cues. Nothing waits for a sound.
class IGameplaySoundEvents {
public:
    virtual ~IGameplaySoundEvents() = default;

    virtual void PlayTowTruckSound() = 0;
    virtual void PlayPoliceSound() = 0;
    virtual void PlayClownSound() = 0;
    virtual void PlayJokerSound() = 0;
    virtual void PlayTrainEscapeSound(const FieldModel& field) = 0;
    // Start and stop each name the vehicle, so cues for several can be told apart.
    virtual void StartTrainSound(const FieldModel& field) = 0;
    virtual void StopTrainSound(const FieldModel& field) = 0;
    virtual void PlayMatchSound(int matchCount) = 0;
    virtual void PlayTargetCompletedSound(const GameTarget& target) = 0;
    virtual void PlayTrafficLightToggleSound() = 0;
    virtual void PlayConnectedTrafficLightToggleSound() = 0;
    virtual void PlaySmogAppeared() = 0;
};

}  // namespace Jastrel::Gameplay
