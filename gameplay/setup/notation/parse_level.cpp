/*
 * Reads a level from text, line by line. A line with a colon is a setting, any other line that is
 * not empty is a row of cells, and both may come in any order, since the work that needs the whole
 * board waits until the last line. Then barriers get their lengths, goals that the text does not
 * list are counted from the cells, and the contents move into the header. A LevelReader collects
 * rows and goals as it goes, so it serves for one text only.
 */
#include <fmt/format.h>

#include "gameplay/level/direction.h"
#include "gameplay/setup/notation/cell_text.h"
#include "gameplay/setup/notation/level_text.h"
#include "gameplay/setup/notation/vocabulary.h"
#include "shared/list.h"

namespace Jastrel::Gameplay {
namespace {

using Words = std::vector<std::string>;

constexpr int kDefaultMoves = 20;
// Used for a train goal that the text does not list, as its amount is not counted from the cells.
constexpr int kDefaultWagons = 2;

Words SplitWords(std::string_view text) {
    Words words = Split(Trim(text), ' ');
    // Columns lined up with several spaces give empty words. They must go, because the index of a
    // word in its row is its x.
    std::erase(words, "");
    return words;
}

int Number(std::string_view word) {
    if (const auto number = ParseInt(word)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
}

std::vector<int> Numbers(const Words& words) {
    std::vector<int> numbers;
    for (const std::string& word : words) numbers.push_back(Number(word));
    return numbers;
}

// "R6" is six red cars, "R" one.
std::vector<CarRandom> Cars(const Words& words) {
    std::vector<CarRandom> cars;
    for (const std::string& word : words) {
        // front() is allowed here because SplitWords never returns an empty word.
        const size_t index = Vocabulary::kCarLetters.find(word.front());
        if (index == std::string_view::npos) throw std::invalid_argument(fmt::format("\"{}\" is not a car", word));
        cars.push_back({.type = static_cast<int>(index) + 1, .count = word.size() > 1 ? Number(word.substr(1)) : 1});
    }
    return cars;
}

class LevelReader {
public:
    explicit LevelReader(const IGameplayContentSettings& tables) : tables_(tables) {}

    Board Read(std::string_view text) {
        // Set before the lines are read, so that a "moves" line replaces it.
        contents_.moves = kDefaultMoves;
        for (const std::string& wholeLine : Split(text, '\n')) {
            // Without "//" the search gives npos and the whole line is kept. The cut applies to
            // every line, so a name cannot contain "//" either.
            const std::string_view line = Trim(std::string_view(wholeLine).substr(0, wholeLine.find("//")));
            // Only the first colon divides: "name: A: B" gives the name "A: B".
            if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
                Blame(line, [&] { ReadSetting(line.substr(0, colon), Trim(line.substr(colon + 1))); });
            } else if (!line.empty()) {
                ReadRow(line);
            }
        }
        MeasureBarriers();
        // This needs all rows, and it must run before SetTargets hands over the goals and before
        // contents_ is moved away.
        AddGoalsOnTheBoard();
        contents_.SetTargets(goals_);
        level_.boardData = std::make_shared<BoardData>(std::move(contents_));
        return level_;
    }

private:
    // Puts the place before the message of whatever fails, so "moves: x" reports: moves: x: "x" is
    // not a number.
    static void Blame(std::string_view place, auto&& read) {
        try {
            read();
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("{}: {}", place, error.what()));
        }
    }

    void ReadSetting(std::string_view key, std::string_view value) {
        const Words words = SplitWords(value);
        if (key == "level") {
            // One number serves as both id and position.
            level_.id = level_.position = Number(value);
        } else if (key == "name") {
            level_.name = value;
        } else if (key == "moves") {
            contents_.moves = Number(value);
        } else if (key == "goals") {
            for (const std::string& goal : Split(value, ',')) ReadGoal(SplitWords(goal));
        } else if (key == "cars") {
            contents_.randomness.inPool = Cars(words);
        } else if (key == "start") {
            contents_.randomness.atStart = Cars(words);
        } else if (key == "next") {
            // Both emplace calls start afresh, so a second "next" line replaces the first.
            auto& ids = contents_.tutorial.emplace().predefinedColors.emplace();
            // "R2 G" becomes red, red, green in that order. The clamp keeps a negative count from
            // turning into a huge size and limits each word to 999 cars.
            for (const CarRandom& car : Cars(words)) ids.insert(ids.end(), std::clamp(car.count, 0, 999), car.type);
        } else if (key == "stars" && words.size() == 3) {
            level_.starPointsX = Number(words[0]);
            level_.starPointsY = Number(words[1]);
            level_.starPointsZ = Number(words[2]);
        } else if (key == "seeds") {
            level_.regularSeeds = words;
        } else if (key == "easy seeds") {
            level_.easySeeds = words;
        } else if (key == "garage taps") {
            // One line sets the lists for both the regular and the easy variant.
            level_.regularBoostMoves = level_.easyBoostMoves = Numbers(words);
        } else if (key == "garage boosters") {
            level_.regularBoostPool = level_.easyBoostPool = Numbers(words);
        } else {
            throw std::invalid_argument("there is no such setting");
        }
    }

    void ReadGoal(const Words& words) {
        const auto type = words.empty() ? std::nullopt : Vocabulary::MeaningOf(Vocabulary::kGoals, words[0]);
        if (!type || words.size() > 2) throw std::invalid_argument("a goal is a kind and an amount");
        // Goals are added to those already read, so several "goals" lines add up, unlike "cars"
        // lines, where the last one counts.
        goals_.push_back({{GoalIdOf(*type, tables_)}, words.size() > 1 ? Number(words[1]) : 1});
    }

    void ReadRow(std::string_view line) {
        // The first row has y 0. Blank lines and settings never get here and so do not move the
        // rows down.
        Point position{0, rows_++};
        for (const std::string& word : SplitWords(line)) {
            // A hole makes no cell but still counts as a column: in "_ ^" the arrow is at x 1.
            if (word != "_") {
                Blame(fmt::format("Cell {}_{}", position.x, position.y),
                      [&] { contents_.fields.emplace_back(ParseCell(word, tables_)).SetPosition(position); });
            }
            ++position.x;
        }
    }

    FieldData* UnclaimedArmAt(Point position) {
        for (FieldData& cell : contents_.fields) {
            const FieldObjectData& object = cell.objectData;
            // An arm without a direction belongs to no base yet. MeasureBarriers gives it one,
            // which keeps a second base from counting it again.
            if (cell.Position() == position && object.barrier == kBarrierSign && object.direction == Direction::NONE) {
                return &cell;
            }
        }
        return nullptr;
    }

    void MeasureBarriers() {
        for (FieldData& base : contents_.fields) {
            if (!base.IsBarrierBase()) continue;
            const Point step = DirectionUtils::Step(base.objectData.direction).value_or(Point{});
            int length = 0;
            // Walks away from the base until a cell is no free arm. With "=" on the next two cells
            // the length is 2, and a gap ends the barrier. Every step claims an arm, so the loop
            // must end.
            for (; FieldData* arm = UnclaimedArmAt(base.Position() + step * (length + 1)); ++length) {
                arm->objectData.direction = base.objectData.direction;
            }
            if (length == 0) {
                // Blame is not at work here, so the message names the cell itself.
                throw std::invalid_argument(fmt::format("Cell {}_{}: the barrier has no arm", base.X(), base.Y()));
            }
            base.objectData.barrier = length;
        }
    }

    // What a goal that the text does not list asks for: everything of its kind.
    int WholeAmount(int id) const {
        // Objects with this id are counted first, and grounds only when there are none. Each
        // ground cell counts once whatever its target, so three cells with target 2 ask for 3.
        const TargetType type = GoalTypeOf(id, tables_);
        if (type == TargetType::Train) return kDefaultWagons;
        if (type == TargetType::Grass) return static_cast<int>(contents_.fields.size());
        const auto count = [&](auto&& counts) {
            return static_cast<int>(std::count_if(contents_.fields.begin(), contents_.fields.end(), counts));
        };
        const int objects = count([id](const FieldData& cell) { return cell.objectData.objectId == id; });
        return objects > 0 ? objects : count([id](const FieldData& cell) { return cell.tileData.objectId == id; });
    }

    void AddGoalsOnTheBoard() {
        for (const FieldData& cell : contents_.fields) {
            for (const int id :
                 {cell.type == FieldType::Target ? cell.objectData.objectId : 0, cell.tileData.objectId}) {
                const auto isIt = [id](const TargetData& goal) { return goal.id == id; };
                // Goals from the text keep their amounts. The same test stops a second cell of a
                // kind from adding its goal twice, and id 0 means that the cell has no such goal.
                if (id != 0 && !List::Any(goals_, isIt)) goals_.push_back({{id}, WholeAmount(id)});
            }
        }
    }

    const IGameplayContentSettings& tables_;
    Board level_;
    BoardData contents_;
    std::vector<TargetData> goals_;
    // The y of the next row to be read.
    int rows_ = 0;
};

}  // namespace

Board ParseLevelText(std::string_view text, const IGameplayContentSettings& tables) {
    return LevelReader(tables).Read(text);
}

}  // namespace Jastrel::Gameplay
