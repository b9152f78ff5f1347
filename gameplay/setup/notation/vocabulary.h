/*
 * Tables that pair the words and letters of a level with enum values, and the two searches over
 * them. MeaningOf goes from word to value and WordFor back again, both stopping at the first entry
 * that fits, so the order within a table matters wherever a word or value is repeated. The same
 * word may stand in several tables, so a caller has to know which table it is reading from.
 */
#pragma once

#include <optional>
#include <string_view>

#include "gameplay/level/enums.h"

/// The words that reading and drawing a level share.
namespace Jastrel::Gameplay::Vocabulary {

template <class Meaning>
struct Entry {
    // A view that does not own its text. The tables point it at string literals, which last as
    // long as the program, so a word from WordFor can be kept.
    std::string_view word;
    Meaning meaning;
};

/// Also the names of the goals' objects.
inline constexpr Entry<TargetType> kGoals[] = {
    {"ambulance", TargetType::Ambulance}, {"taxi", TargetType::Taxi},       {"battery", TargetType::TowTruck},
    {"train", TargetType::Train},         {"tram", TargetType::Tram},       {"rally", TargetType::Rally},
    {"race", TargetType::Race},           {"wreck", TargetType::Wreck},     {"balloon", TargetType::Balloon},
    {"tire", TargetType::Tire},           {"bin", TargetType::Bin},         {"blue", TargetType::Blue},
    {"green", TargetType::Green},         {"orange", TargetType::Orange},   {"red", TargetType::Red},
    {"violet", TargetType::Violet},       {"yellow", TargetType::Yellow},   {"snow", TargetType::Snow},
    {"grass", TargetType::Grass},         {"chopper", TargetType::Chopper}, {"smallplane", TargetType::SmallPlane},
    {"bigplane", TargetType::BigPlane},   {"empty", TargetType::Empty},
};

// Words for the ground that serves a goal, under that goal's value: "pad" gives Chopper and "bay"
// gives Taxi, which kGoals calls "chopper" and "taxi".
inline constexpr Entry<TargetType> kPatches[] = {
    {"snow", TargetType::Snow}, {"grass", TargetType::Grass}, {"pad", TargetType::Chopper}, {"bay", TargetType::Taxi}};

inline constexpr Entry<TargetType> kRunways[] = {{"runway", TargetType::SmallPlane},
                                                 {"bigrunway", TargetType::BigPlane}};

inline constexpr Entry<TargetType> kTracks[] = {{"rail", TargetType::Train},
                                                {"tramway", TargetType::Tram},
                                                {"dirt", TargetType::Rally},
                                                {"road", TargetType::Race}};

// Both fountain values give the word "fountain", but the word gives back FountainHorizontal, the
// first of the two. The word alone does not tell which way a fountain lies.
inline constexpr Entry<Blockers> kBlockers[] = {{"#", Blockers::LawnBlocker},
                                                {"smog", Blockers::SmogBlocker},
                                                {"house", Blockers::OldHouseBlocker},
                                                {"silo", Blockers::Silo},
                                                {"fountain", Blockers::FountainHorizontal},
                                                {"fountain", Blockers::FountainVertical}};

inline constexpr Entry<FieldType> kMachines[] = {
    {"roller", FieldType::Roller}, {"truck", FieldType::Runner}, {"plow", FieldType::Plow}};

inline constexpr Entry<StopState> kStops[] = {{"sleepstop", StopState::SleepAttacher},
                                              {"blockstop", StopState::BlockadeAttacher},
                                              {"tarstop", StopState::TarAttacher}};

inline constexpr Entry<CarStateTypes> kStates[] = {{"sleep", CarStateTypes::SLEEP},
                                                   {"block", CarStateTypes::BLOCKED},
                                                   {"tar", CarStateTypes::TARRED},
                                                   {"tarp", CarStateTypes::TARPAULIN},
                                                   {"hat", CarStateTypes::HAT}};

/// The letters of the values from 1 on: car ids, `FieldColor`, `Direction` and `RailDirection`.
inline constexpr std::string_view kCarLetters = "BGORVY";
// A letter's index plus one is its value, so the same letter differs between the strings: G is car
// id 2 but colour 3. The order of the letters must follow the enum.
inline constexpr std::string_view kColorLetters = "BOGVRY";
inline constexpr std::string_view kDirectionLetters = "<v>^";
inline constexpr std::string_view kPieceLetters = "-|7FLJ";

template <class Meaning, size_t Count>
std::optional<Meaning> MeaningOf(const Entry<Meaning> (&entries)[Count], std::string_view word) {
    for (const auto& entry : entries) {
        // Whole words are compared, case included, so "tar" does not also match "tarp".
        if (entry.word == word) return entry.meaning;
    }
    return std::nullopt;
}

/// Empty when there is none.
template <class Meaning, size_t Count>
std::string_view WordFor(const Entry<Meaning> (&entries)[Count], Meaning meaning) {
    for (const auto& entry : entries) {
        if (entry.meaning == meaning) return entry.word;
    }
    return {};
}

}  // namespace Jastrel::Gameplay::Vocabulary
