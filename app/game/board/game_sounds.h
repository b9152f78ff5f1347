#pragma once

#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/game/board/sound_players.h"
#include "app/game/contracts/i_game_sounds.h"

namespace Vantor {

class RxService;

/// Sounds that many fields may ask for at once, and that are heard once for them all.
enum class SingleSound { Blockade, Smog, Stake, Tire, Balloon, Wreck, Bin, Fountain, ChangeablePole, Pole, Goal };

/// One game's sounds. Things on the board happen in bursts; this keeps each of them audible.
class GameSounds final : public IGameSounds {
public:
    /// It plays until `lifetime` ends.
    GameSounds(RxService& rx, AudioService& audio, LifetimeRef lifetime);

    void Rush() override;
    void Bounce() override;

    /// Matches of three, and cars that leave, rise in pitch through a move.
    void Match(int count);
    void CarOut();
    void CarIn() { main_.Add("car_in"); }
    void Points(float delay) { main_.AddDelayed("points", delay); }
    void SpecialPoints(float delay) { main_.AddDelayed("points_special", delay); }
    void Play(SingleSound sound) { singles_.at(static_cast<size_t>(sound)).Play(); }

    /// The rails sound for as long as any train is on its way.
    void StartTrain();
    void StopTrain();

    /// A move is over: the next one begins at the bottom of each scale.
    void Refresh();
    /// Stops what loops.
    void Destroy();

private:
    struct Counts {
        int matches = 0;
        int carsOut = 0;
        int rushCars = 0;
        int bounces = 0;
    };

    void Update(float deltaTime);
    void StopTrainLoop();

    AudioService& audio_;
    SoundQueuePlayer main_{0.125F};
    SoundQueuePlayer rush_{0.05F};
    SoundQueuePlayer bounce_{0.05F};
    std::vector<SingleSoundPlayer> singles_;
    Counts counts_;
    int movingTrains_ = 0;
    SoundClip* activeTrainMovingLoop_ = nullptr;
};

}  // namespace Vantor
