/*
 * Turns rows of text into board data and builds a board from it for the tests. A Sketch walks its
 * rows from left to right and top to bottom and stores one FieldData for each cell drawn; its
 * goals and cells can still be changed until a SketchedBoard is made from it. The board takes its
 * model from those contents, then places a field for each cell that is not empty. Cells turns
 * positions back into text, so that a result can be compared with one string.
 */
#include "tests/gameplay/support/sketched_board.h"

#include <stdexcept>

#include "gameplay/board/i_delay_service.h"
#include "shared/text.h"

namespace Jastrel::Gameplay {
namespace {

constexpr std::string_view kCars = "BGORVY";
// The index plus one is cast to Direction, so '<' gives 1 and '^' gives 4: the order has to follow
// that enum.
constexpr std::string_view kDirections = "<v>^";
// Shares its order with kStateNames: 't' is at index 3 and gives "TARRED".
constexpr std::string_view kStates = "zcbt";
constexpr const char* kStateNames[] = {"SLEEP", "TARPAULIN", "BLOCKED", "TARRED"};

// The car letter has to come before its direction. In "<" the cell is still Empty, so the mark
// sets its arrow; in "R<" the R has already made it a car, and the car gets the direction.
void Apply(char mark, FieldData& cell) {
    if (mark == '#') {
        cell.type = FieldType::Blocker;
    } else if (const size_t car = kCars.find(mark); car != kCars.npos) {
        cell.type = FieldType::Car;
        cell.objectData.objectId = static_cast<int>(car) + 1;
    } else if (const size_t direction = kDirections.find(mark); direction != kDirections.npos) {
        (cell.type == FieldType::Empty ? cell.arrow : cell.objectData.direction) =
            static_cast<Direction>(direction + 1);
    } else if (const size_t state = kStates.find(mark); state != kStates.npos) {
        cell.objectData.status.emplace_back(kStateNames[state]);
    }
}

}  // namespace

Sketch::Sketch(std::initializer_list<std::string_view> rows) {
    Point position;
    for (const std::string_view row : rows) {
        for (const std::string& marks : Split(row, ' ')) {
            if (marks.empty()) continue;
            if (marks != "_") {
                FieldData& cell = contents.fields.emplace_back();
                cell.SetPosition(position);
                for (const char mark : marks) Apply(mark, cell);
            }
            // "_" stores no cell but still takes up a column: in "R _ B" the B stands at x = 2.
            ++position.x;
        }
        position = {0, position.y + 1};
    }
}

FieldData& Sketch::At(Point cell) {
    for (FieldData& data : contents.fields) {
        if (data.Position() == cell) return data;
    }
    throw std::out_of_range("The sketch leaves out " + cell.ToString());
}

void Sketch::AddGoal(int id, TargetType type) {
    GameTarget goal;
    goal.type = type;
    settings.targets.Add(id, goal);
}

IDelayService& NoClock() {
    struct Unclocked final : IDelayService {
        [[noreturn]] static void Refuse() { throw std::logic_error("This board has no clock"); }
        void Delay(LifetimeRef, std::function<void()>, float) override { Refuse(); }
        Task<> DelayAsync(LifetimeRef, float) override { Refuse(); }
        void FramesDelay(LifetimeRef, std::function<void()>, int) override { Refuse(); }
        Task<> WaitForFramesAsync(LifetimeRef, int) override { Refuse(); }
        void EachFrame(LifetimeRef, std::function<void(float)>) override { Refuse(); }
    };
    static Unclocked unclocked;
    return unclocked;
}

SketchedBoard::SketchedBoard(const Sketch& sketch, int wildcardSeed, IDelayService& delays)
    : BoardControllerBase(BoardModel(sketch.contents), sketch.settings, wildcardSeed, delays) {
    for (const FieldData& cell : sketch.contents.fields) {
        if (cell.type != FieldType::Empty) AddFieldInvisible(cell);
    }
}

FieldModel& SketchedBoard::At(Point cell) const {
    if (FieldModel* field = GetField(cell)) return *field;
    throw std::out_of_range("Nothing stands on " + cell.ToString());
}

std::string Cells(const std::vector<Point>& cells) {
    std::string text;
    for (const Point cell : cells) text += fmt::format("{}{},{}", text.empty() ? "" : " ", cell.x, cell.y);
    return text;
}

std::string Cells(const FieldList& fields) {
    std::vector<Point> cells;
    for (const FieldModel* field : fields) cells.push_back(field->Position());
    return Cells(cells);
}

}  // namespace Jastrel::Gameplay
