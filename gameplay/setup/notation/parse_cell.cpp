/*
 * Reads the text of one cell and translates goal kinds to table ids and back. ParseCell splits the
 * text at "+" and gives each word its own WordReader, while all of them write into the same cell;
 * that is how a second object or a second ground is noticed. A reader eats its word from the
 * front, first a name and then the suffixes of that name, and the word counts as known only when
 * nothing is left. Errors carry no position, which the level reader adds.
 */
#include <fmt/format.h>

#include "gameplay/field/field_model.h"
#include "gameplay/field/gameplay_car_config.h"
#include "gameplay/level/targets_info.h"
#include "gameplay/setup/notation/cell_text.h"
#include "gameplay/setup/notation/vocabulary.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {
namespace {

using namespace Vocabulary;

// Reads one word into a cell: a name, then the letters and digits that this name takes.
class WordReader {
public:
    WordReader(std::string_view word, FieldData& cell, const IGameplayContentSettings& tables)
        : rest_(word), cell_(cell), object_(cell.objectData), tables_(tables) {}

    // A name may begin with another ("tarstop", "tar"), so the order of the kinds matters.
    bool Read() {
        // The first kind that eats anything decides, and there is no going back to try another. In
        // "R>x" the car takes "R" and ">", the "x" is left over, and the word is refused. An empty
        // word is eaten by no kind and is refused too.
        const size_t length = rest_.size();
        for (const auto kind : {&WordReader::Ground, &WordReader::Car, &WordReader::Obstacle, &WordReader::GoalObject,
                                &WordReader::State, &WordReader::Arrow}) {
            const bool isWhole = (this->*kind)();
            if (rest_.size() != length) return isWhole && rest_.empty();
        }
        return false;
    }

private:
    bool Take(std::string_view name) {
        if (!rest_.starts_with(name)) return false;
        rest_.remove_prefix(name.size());
        return true;
    }

    template <class Meaning, size_t Count>
    std::optional<Meaning> Take(const Entry<Meaning> (&entries)[Count]) {
        // Within one table the longest matching word wins, so the order of the entries does not
        // matter.
        const Entry<Meaning>* best = nullptr;
        for (const auto& entry : entries) {
            if (rest_.starts_with(entry.word) && (!best || entry.word.size() > best->word.size())) best = &entry;
        }
        return best && Take(best->word) ? std::optional(best->meaning) : std::nullopt;
    }

    // 0 when the next letter is none of them.
    int TakeLetter(std::string_view letters) {
        // The index is shifted by one to keep 0 free for "no letter". The test for an empty rest
        // must come first, as front() needs a character.
        const size_t index = rest_.empty() ? std::string_view::npos : letters.find(rest_.front());
        if (index == std::string_view::npos) return 0;
        rest_.remove_prefix(1);
        return static_cast<int>(index) + 1;
    }

    int TakeNumber(int otherwise) {
        // Only digits are taken, so a sign is never part of the number. Digits that ParseInt
        // refuses stay in the rest, and Read then turns the word down instead of accepting the
        // default.
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789"));
        const std::optional<int> number = ParseInt(digits);
        return number && Take(digits) ? *number : otherwise;
    }

    // These casts hold only while the letters stand in the order of the enum values, with the
    // first letter at 1 and 0 meaning none.
    Direction TakeDirection() { return static_cast<Direction>(TakeLetter(kDirectionLetters)); }
    FieldColor TakeColor() { return static_cast<FieldColor>(TakeLetter(kColorLetters)); }
    void AddState(CarStateTypes state) { object_.status.push_back(EnumName(state)); }

    void Place(FieldType type, int id) {
        // Barrier words do not come through here, so a barrier can share its cell with an object.
        if (cell_.type != FieldType::Empty) throw std::invalid_argument("it holds two objects");
        cell_.type = type;
        object_.objectId = id;
    }

    void Lay(TargetType goal, int value) {
        if (cell_.IsTileTargetSet()) throw std::invalid_argument("its ground belongs to two goals");
        cell_.SetTileTarget(GoalIdOf(goal, tables_), value);
    }

    bool Arrow() {
        // Both signs add nothing to the cell. This kind comes last and always reports success; an
        // unknown word is caught by Read because nothing was eaten.
        if (Take(".") || Take("%")) return true;
        cell_.arrow = TakeDirection();
        return true;
    }

    bool Ground() {
        if (const auto patch = Take(kPatches)) {
            Lay(*patch, 1);
        } else if (const auto runway = Take(kRunways)) {
            Lay(*runway, TakeNumber(3));
            cell_.tileData.runwayDirection = TakeDirection();
            // A runway must name its heading, and only down and right are accepted.
            return List::Contains(std::array{Direction::DOWN, Direction::RIGHT}, cell_.tileData.runwayDirection);
        } else if (const auto track = Take(kTracks)) {
            const bool isFinish = Take("!");
            // "!2" stores the finish value plus 2 and "!" the finish value itself, the reverse of
            // DrawGround.
            Lay(*track,
                isFinish ? GameplayCarConfig::kRallyraceFinishField + TakeNumber(0) : TakeLetter(kPieceLetters));
            if (isFinish) cell_.tileData.runwayDirection = TakeDirection();
            // Without a piece letter the target is 0, which means no ground at all, so the word is
            // refused.
            return cell_.tileData.target != 0;
        } else if (const auto stop = Take(kStops)) {
            cell_.stop = *stop;
        } else if (Take("sign")) {
            cell_.sign = TakeDirection();
            return cell_.sign != Direction::NONE;
        } else {
            return false;
        }
        return true;
    }

    bool Car() {
        const bool isRandom = Take("?");
        // A random car has no colour yet. It gets id 0, and the RANDOM_COLOR state below marks it.
        const int id = isRandom ? 0 : TakeLetter(kCarLetters);
        if (!isRandom && id == 0) return false;
        Place(FieldType::Car, id);
        object_.direction = TakeDirection();
        if (isRandom) AddState(CarStateTypes::RANDOM_COLOR);
        // Take("*") must stand before isRandom: the other way round, "?*" would leave its star
        // unread and be refused. "R*" and "?" get a random direction, "R" and "?>" do not.
        if (object_.direction == Direction::NONE && (Take("*") || isRandom)) AddState(CarStateTypes::RANDOM_DIRECTION);
        return true;
    }

    bool Obstacle() {
        if (const auto blocker = Take(kBlockers)) {
            TableBlocker(*blocker);
        } else if (const auto machine = Take(kMachines)) {
            // Runners and rollers carry fixed ids, the other machines 0.
            const int runnerId = *machine == FieldType::Runner ? GameplayCarConfig::kRunnerSign : 0;
            Place(*machine, *machine == FieldType::Roller ? GameplayCarConfig::kRoller : runnerId);
            object_.direction = TakeDirection();
        } else if (Take("cone")) {
            Place(FieldType::Blocker, 0);
            object_.stake = TakeNumber(1);
            object_.color = TakeColor();
        } else if (Take("antenna")) {
            Place(FieldType::Blocker, 0);
            // Any number but 0 means on. Without a number an antenna is on, whereas a light is
            // off.
            object_.pole = TakeNumber(1) != 0 ? PoleState::kAntennaOn : PoleState::kAntennaOff;
        } else if (Take("light")) {
            Place(FieldType::Blocker, 0);
            object_.pole = TakeNumber(0) != 0 ? PoleState::kTrafficLightOn : PoleState::kTrafficLightOff;
        } else if (Take("bar")) {
            // The 1 only holds the place of the length until the level reader has seen the whole
            // board and counted the arm.
            object_.barrier = 1;
            object_.direction = TakeDirection();
        } else if (Take("=")) {
            object_.barrier = kBarrierSign;
        } else {
            return false;
        }
        return true;
    }

    void TableBlocker(Blockers kind) {
        if (kind == Blockers::Silo) object_.obstacle = TakeNumber(GameplayCarConfig::kMaxSiloStage);
        if (kind == Blockers::FountainHorizontal) {
            object_.obstacle = TakeNumber(3);
            const bool isVertical = Take("v");
            object_.direction = isVertical ? Direction::DOWN : Direction::LEFT;
            // The kind has to change before the search below, so that a vertical fountain gets the
            // id of its own row.
            if (isVertical) kind = Blockers::FountainVertical;
        }
        for (const Blocker& row : tables_.GetBlockers()) {
            if (row.Type() == kind) return Place(FieldType::Blocker, row.id);
        }
        throw std::invalid_argument(fmt::format("the tables have no {}", EnumName(kind)));
    }

    bool GoalObject() {
        const auto goal = Take(kGoals);
        if (!goal) return false;
        Place(FieldType::Target, GoalIdOf(*goal, tables_));
        // The colour is found through the name of the goal, so each kind in kColorTargets needs a
        // FieldColor of the same name.
        if (List::Contains(TargetsInfo::kColorTargets, *goal)) object_.color = *ParseEnum<FieldColor>(EnumName(*goal));
        // Other goals take no number: a digit after them stays unread and the word is refused.
        if (object_.color != FieldColor::None || List::Contains(TargetsInfo::kBollardTargets, *goal)) {
            object_.target = TakeNumber(1);
        }
        object_.direction = TakeDirection();
        return true;
    }

    bool State() {
        const auto state = Take(kStates);
        if (!state) return false;
        AddState(*state);
        // The text counts one more than is stored: 3 becomes 2, and no number becomes 0.
        if (*state == CarStateTypes::BLOCKED) object_.block = TakeNumber(1) - 1;
        if (*state == CarStateTypes::TARPAULIN) object_.tarpaulin = TakeColor();
        return true;
    }

    // This only views the string given to the constructor, which must outlive the reader.
    std::string_view rest_;
    FieldData& cell_;
    FieldObjectData& object_;
    const IGameplayContentSettings& tables_;
};

}  // namespace

FieldData ParseCell(std::string_view text, const IGameplayContentSettings& tables) {
    FieldData cell;
    for (const std::string& word : Split(text, '+')) {
        if (!WordReader(word, cell, tables).Read()) throw std::invalid_argument(fmt::format("\"{}\" is unknown", word));
    }
    return cell;
}

int GoalIdOf(TargetType type, const IGameplayContentSettings& tables) {
    // When several rows share a kind, the first one gives the id.
    for (const Target& row : tables.GetTargets()) {
        if (row.type == type) return row.id;
    }
    throw std::invalid_argument(fmt::format("the tables have no goal of the kind {}", EnumName(type)));
}

TargetType GoalTypeOf(int id, const IGameplayContentSettings& tables) {
    const Target* row = tables.FindTarget(id);
    return row ? row->type : TargetType::Unsupported;
}

}  // namespace Jastrel::Gameplay
