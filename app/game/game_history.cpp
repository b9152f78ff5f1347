/*
 * Keeps the running tally of one level. Follow subscribes to the level's events, and the handlers
 * add to counters or to the text of moves. Goal progress is not recorded as it happens: Goals
 * reads it from the level while that is followed, and from a copy once Close has run. Follow comes
 * first, and Close must run while the level still exists, because the pointer kept in between does
 * not own it.
 */
#include "app/game/game_history.h"

#include <fmt/format.h>

#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/boosters/tile_cleaner.h"
#include "gameplay/level/car.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/escape_controller.h"
#include "gameplay/targets/i_target_controller.h"

namespace Vantor {

namespace {

char ColorLetter(const FieldModel& field) {
    return field.ColorAsText().front();
}

/// A capital for a booster from the player's own stock.
char BoostLetter(const Car& car) {
    const bool own = car.source == BoostSource::Inventory;
    switch (car.type) {
        case BoostType::JOKER: return own ? 'J' : 'j';
        case BoostType::CLOWN: return own ? 'C' : 'c';
        case BoostType::TOWTRUCK: return own ? 'T' : 't';
        case BoostType::POLICE: return own ? 'P' : 'p';
        default: return own ? 'N' : 'n';
    }
}

// Writes key, space, count, with a slash between entries: key 3 with count 2, then key 4 with
// count 1, gives "3 2/4 1". The separator depends on the text still being empty, so an empty map
// gives an empty string.
template <class Key>
std::string AsText(const OrderedMap<Key, int>& counts) {
    std::string text;
    for (const auto& [key, count] : counts) text += fmt::format("{}{} {}", text.empty() ? "" : "/", key, count);
    return text;
}

}  // namespace

void GameHistory::Follow(LifetimeRef lifetime, IPlayedLevel& level) {
    level_ = &level;
    level.MatchController().OnCarsMatched().Subscribe(lifetime, [this](const FieldList& cars) { CarsMatched(cars); });
    level.TileCleaner().OnCleanField().Subscribe(lifetime, [this](FieldModel& field) { RemoveField(field); });
    level.EscapeController().OnCarEscaped().Subscribe(lifetime,
                                                      [this](FieldModel& field) { ReleaseCarEscaped(field); });
    level.SpawnController().OnSpawnMoveFinished().Subscribe(
        lifetime, [this](Point arrow, FieldModel& field, const Car& car) { CarSpawnedByPlayer(arrow, field, car); });
    level.MovesLeftController().OnMoveUsed().Subscribe(lifetime, [this] { ++movesUsed_; });
}

void GameHistory::Close() {
    // The copy has to be taken while level_ is set. With the pointer cleared first, Goals would
    // hand back the old finalGoals_ and the last progress would be lost.
    finalGoals_ = Goals();
    level_ = nullptr;
}

void GameHistory::ContinueBought(MoveSource source) {
    ++(source == MoveSource::Ad ? adsContinuesUsed_ : paidContinuesUsed_);
}

std::vector<int> GameHistory::GoalAmounts() const {
    std::vector<int> missing;
    for (const ProgressModel& goal : Goals()) missing.push_back(goal.total - goal.current);
    return missing;
}

std::vector<int> GameHistory::RequiredGoalAmounts() const {
    std::vector<int> required;
    for (const ProgressModel& goal : Goals()) required.push_back(goal.total);
    return required;
}

std::string GameHistory::CarsMatchedLog() const {
    return AsText(matchedLog_);
}

std::string GameHistory::CarsMatchedByColor() const {
    return AsText(matchedByColor_);
}

std::string GameHistory::CarsMatchedByCount() const {
    return AsText(matchedByCount_);
}

void GameHistory::CarSpawnedByPlayer(Point arrow, const FieldModel& field, const Car& car) {
    // An ordinary car is logged by its colour, a booster by its type and source: a JOKER from
    // Inventory sent in at arrow 3, 0 adds "J30".
    const char letter = field.BoostType() == BoostType::NONE ? ColorLetter(field) : BoostLetter(car);
    movesMade_ += fmt::format("{}{}{}", letter, arrow.x, arrow.y);
}

void GameHistory::CarsMatched(const FieldList& cars) {
    // The list must not be empty, since its first car gives the colour letter for the whole group.
    // Three cars of letter X raise "3X" by one, X by three and size 3 by one.
    const int size = static_cast<int>(cars.size());
    const char letter = ColorLetter(*cars.front());
    ++matchedLog_[fmt::format("{}{}", size, letter)];
    matchedByColor_[letter] += size;
    ++matchedByCount_[size];
    for (const FieldModel* car : cars) RemoveField(*car);
}

void GameHistory::RemoveField(const FieldModel& field) {
    // Reached from matches and from the tile cleaner's event; a field that is not a car, or has no
    // colour, leaves the counts alone.
    if (field.HasType(FieldType::Car) && field.Color() != FieldColor::None) ++carsRemoved_[field.Color()];
}

void GameHistory::ReleaseCarEscaped(const FieldModel& field) {
    if (field.HasType(FieldType::Car) && field.BoostType() == BoostType::NONE) ++releasedPlayableCars_;
    // This count goes by the id alone, so it can include a booster that the playable count leaves
    // out.
    if (field.Id() > 0) ++releasedCars_;
}

std::vector<ProgressModel> GameHistory::Goals() const {
    return level_ != nullptr ? level_->TargetController().Progresses() : finalGoals_;
}

}  // namespace Vantor
