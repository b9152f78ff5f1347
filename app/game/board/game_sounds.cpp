/*
 * Turns game events into sounds. Rushes, bounces, matches and departing cars go into queues, and
 * their clip names climb with counters that Refresh sets back. The queues and the single players
 * make progress in Update, once per frame, while the trains share one loop that is started and
 * stopped directly.
 */
#include "app/game/board/game_sounds.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/foundation/rx_service.h"

namespace Vantor {
namespace {

constexpr int kMaxMatchSoundCount = 9;
constexpr int kMaxCarOutSoundCount = 9;
constexpr int kRushSoundCount = 16;
constexpr int kBounceSoundCount = 4;
constexpr float kCarOutDelay = 0.1F;

/// The next clip of a series; the last one repeats.
std::string Climb(std::string_view series, int& count, int last) {
    // The count is raised before use, so a series starts at 1: the first rush plays nab_1, and
    // from the sixteenth on it is nab_16.
    count = std::min(count + 1, last);
    return fmt::format("{}{}", series, count);
}

// In the order of `SingleSound`.
std::vector<SingleSoundPlayer> CreateSinglePlayers() {
    return {{"blokady", 0.1F},  {"smog_off", 0.2F}, {"pole_pop", 0.25F}, {"opony", 0.25F},
            {"balony", 0.25F},  {"repair", 0.1F},   {"smieci", 0.25F},   {"fontanna_silos", 0.25F},
            {"swiatla", 0.25F}, {"anteny", 0.25F},  {"box_aim", 0}};
}

}  // namespace

GameSounds::GameSounds(RxService& rx, AudioService& audio, LifetimeRef lifetime)
    : audio_(audio), singles_(CreateSinglePlayers()) {
    // The callback holds this, so the lifetime must end before the object does.
    rx.EachFrame(lifetime, [this](float deltaTime) { Update(deltaTime); });
}

void GameSounds::Update(float deltaTime) {
    for (SoundQueuePlayer* queue : {&main_, &rush_, &bounce_}) queue->Update(audio_, deltaTime);
    for (SingleSoundPlayer& single : singles_) single.Update(audio_, deltaTime);
}

void GameSounds::Rush() {
    rush_.Add(Climb("nab_", counts_.rushCars, kRushSoundCount));
}

void GameSounds::Bounce() {
    bounce_.Add(Climb("karet_", counts_.bounces, kBounceSoundCount));
    // Starts the series over instead of repeating its last clip: after karet_4 the count is 0, and
    // karet_1 follows.
    counts_.bounces %= kBounceSoundCount;
}

void GameSounds::Match(int count) {
    if (count == 3) {
        main_.Add(Climb("match3_", counts_.matches, kMaxMatchSoundCount));
    } else {
        // Any count other than 3 or 4 gets the largest sound, and leaves the series of threes
        // where it was.
        main_.Add(count == 4 ? "match4" : "match5");
    }
}

void GameSounds::CarOut() {
    main_.AddDelayed(Climb("car_out", counts_.carsOut, kMaxCarOutSoundCount), kCarOutDelay);
}

void GameSounds::StartTrain() {
    // Trains are counted so that the loop plays on until the last of them has stopped.
    ++movingTrains_;
    if (activeTrainMovingLoop_ == nullptr)
        activeTrainMovingLoop_ = &audio_.GetSoundClip("train_movement").PlayLooping();
}

void GameSounds::StopTrain() {
    // Stops at zero, so a surplus call cannot cancel out the next train's start.
    movingTrains_ = std::max(movingTrains_ - 1, 0);
    if (movingTrains_ == 0) StopTrainLoop();
}

void GameSounds::StopTrainLoop() {
    if (activeTrainMovingLoop_ != nullptr) std::exchange(activeTrainMovingLoop_, nullptr)->StopLooping();
}

void GameSounds::Refresh() {
    // The train count is kept, because trains may still be moving and their loop depends on it.
    counts_ = {};
    for (SingleSoundPlayer& single : singles_) single.Refresh();
}

void GameSounds::Destroy() {
    // A loop does not end by itself, so it has to be stopped here even if trains are still counted
    // as moving.
    StopTrainLoop();
}

}  // namespace Vantor
