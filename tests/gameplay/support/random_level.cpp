/*
 * Draws a random level and writes it out in the level notation, with the seed deciding the draws.
 * LevelSketch keeps object, ground and mark of each cell apart and fills them in stages: arrows,
 * holes, tracks, mechanics and finally cars in the gaps. The stages between arrows and cars take
 * bare cells only, so they never overwrite each other, and a piece that finds no room is left out.
 * The order therefore decides what has precedence. Rows joins the layers of a cell with plus signs
 * at the end.
 */
#include "tests/gameplay/support/random_level.h"

#include <fmt/format.h>

#include "gameplay/level/direction.h"
#include "shared/list.h"
#include "shared/random.h"
#include "shared/text.h"

namespace Jastrel::Gameplay {
namespace {

class LevelSketch {
public:
    // Gives 5 to 8 columns and 5 to 9 rows. The widest piece with a fixed size needs 3 cells, so
    // it fits on the smallest board.
    explicit LevelSketch(int seed) : random_(seed), size_{5 + Below(4), 5 + Below(5)}, cells_(size_.x * size_.y) {}

    std::string Draw() {
        for (int arrows = 3 + Below(8); arrows > 0; --arrows) AddArrow();
        for (int holes = Below(3); holes > 0; --holes) AddHole();
        for (const char* vehicle : {"train rail", "tram tramway", "rally dirt", "race road"}) {
            if (OneIn(5)) AddTrack(Split(vehicle, ' ')[0], Split(vehicle, ' ')[1]);
        }
        for (int kinds = 1 + Below(7); kinds > 0; --kinds) AddMechanic();
        // A value of 2, 3 or 4 leaves about a half, a third or a quarter of the open cells without
        // a car.
        const int crowding = 2 + Below(3);
        for (Cell& cell : cells_) {
            // Only the object layer has to be empty, so cars also stand on tracks, snow and signs.
            if (cell.object.empty() && !cell.isKeptFree && !OneIn(crowding)) cell.object = AnyCar();
        }
        return Settings() + Rows();
    }

private:
    struct Cell {
        std::string object;
        std::string ground;
        std::string mark;  // an arrow, a sign or a stop
        bool isKeptFree = false;
    };

    int Below(int limit) { return random_.Next(limit); }
    bool OneIn(int chances) { return Below(chances) == 0; }
    // A word that is listed twice is twice as likely.
    std::string AnyOf(std::string_view words) { return RandomElement(Split(words, ' '), random_); }
    Point AnyPoint() { return {Below(size_.x), Below(size_.y)}; }
    bool Contains(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < size_.x && p.y < size_.y; }
    Cell& At(Point p) { return cells_[p.y * size_.x + p.x]; }
    bool IsFree(Point p) { return Contains(p) && At(p).object.empty() && !At(p).isKeptFree; }
    bool IsBare(Point p) { return IsFree(p) && At(p).ground.empty() && At(p).mark.empty(); }
    static std::string Heading(Point step) { return step.x != 0 ? (step.x < 0 ? "<" : ">") : (step.y < 0 ? "^" : "v"); }
    Point AnyStep() { return DirectionUtils::kPointDirections[Below(4)].step; }

    // Fills in each % with a direction, and each $ with a count.
    std::string Vary(std::string_view pattern) {
        // One draw serves the whole pattern, so two placeholders of the same kind would get the
        // same value. Counts are 1 in half of the cases.
        return ReplaceAll(ReplaceAll(pattern, "%", Heading(AnyStep())), "$", AnyOf("1 1 2 3"));
    }

    std::string AnyCar() {
        return Vary(hasStates_ && OneIn(4) ? "?+" + AnyOf("sleep block$ tar tarp tarpR sleep+tarpB tar+tarp") : "?");
    }

    void AddArrow() {
        const Point step = AnyStep();
        Point cell = AnyPoint();
        while (Contains(cell - step)) cell = cell - step;
        // Walking backwards to the rim makes the arrow point into the board: one heading right
        // ends up in column 0. The assignment replaces the whole cell, so a second arrow at the
        // same place wins over the first.
        At(cell) = {.mark = Heading(step), .isKeptFree = true};
    }

    void AddHole() {
        if (const Point cell = AnyPoint(); IsBare(cell)) At(cell).object = "_";
    }

    // The piece that is entered with one step and left with another.
    static char Piece(Point in, Point out) {
        if (in == out) return in.x != 0 ? '-' : '|';
        // Entered rightwards and left downwards, the difference is -1,1, which gives the 7.
        const Point sides = out - in;
        return sides.x < 0 ? (sides.y > 0 ? '7' : 'J') : (sides.y > 0 ? 'F' : 'L');
    }

    // From rim to rim, with at most one turn.
    void AddTrack(const std::string& vehicle, const std::string& track) {
        const Point first = AnyStep();
        const Point second = AnyStep();
        Point cell = AnyPoint();
        while (Contains(cell - first)) cell = cell - first;
        const size_t start = Below(3);
        // Opposite steps would fold the track back onto itself, so the turn is put at 99, which no
        // board is long enough to reach. Otherwise it comes at least one piece after the vehicle.
        const size_t turn = first + second == Point{} ? 99 : start + 1 + Below(3);
        std::vector<std::pair<Point, char>> pieces;
        for (Point step = first; Contains(cell); cell = cell + step) {
            // Nothing has been written to the cells yet, so giving up here leaves no half track
            // behind.
            if (!IsBare(cell)) return;
            // Keeps the step that led into this cell and switches to the one that leads out, which
            // the loop then uses to move on. The two differ only at the turn.
            const Point in = std::exchange(step, pieces.size() == turn ? second : step);
            pieces.emplace_back(cell, Piece(in, step));
        }
        // Requires two more pieces after the vehicle: with a start of 2 the track needs five.
        if (pieces.size() < start + 3) return;
        for (const auto& [place, piece] : pieces) At(place).ground = track + piece;
        // Matches rally and race but not train and tram, so only those two have their last piece
        // replaced by the end mark.
        if (vehicle.starts_with("ra")) At(pieces.back().first).ground = track + "!";
        // The vehicle stands before any turn, so the first step is still its heading.
        At(pieces[start].first).object = vehicle + Heading(first);
    }

    void AddMechanic() {
        // Out of 16 kinds, 8 scatter objects, 1 snow or grass, 1 a landing place, 3 signs and
        // stops, 2 a wide obstacle, and 1 allows cars with states.
        const int kind = Below(16);
        if (kind < 8) {
            // A comma holds alternatives together as one word here. Scatter splits them and
            // chooses anew for each cell.
            const std::string objects = AnyOf(
                "# house smog smog cone$ cone$R antenna1 light0 light0,light1 roller% roller%,roller%+sleep truck% "
                "plow% ambulance% taxi% battery$% wreck$ balloon$ tire$ bin$ red$ blue$,green$ orange,violet,yellow");
            Scatter(objects, &Cell::object, 4);
            if (objects == "taxi%") Scatter("bay", &Cell::ground, 6);
            if (objects == "plow%") Scatter("snow", &Cell::ground, 20);
        } else if (kind == 8) {
            Scatter(AnyOf("snow grass"), &Cell::ground, 12);
        } else if (kind == 9) {
            AddLandingPlace();
        } else if (kind < 13) {
            // Signs that could send a car round in a circle would never let the move end.
            Scatter(AnyOf(signs_ + " sleepstop blockstop tarstop"), &Cell::mark, 3);
        } else if (kind < 15) {
            AddWideObstacle();
        } else {
            // Takes effect when the cars are drawn, which happens after the mechanics.
            hasStates_ = true;
        }
    }

    void Scatter(const std::string& patterns, std::string Cell::* layer, int atMost) {
        // Counts attempts, not hits. A cell that is not bare uses one up, so fewer pieces or none
        // may appear.
        for (int count = 1 + Below(atMost); count > 0; --count) {
            const Point cell = AnyPoint();
            if (IsBare(cell)) At(cell).*layer = Vary(RandomElement(Split(patterns, ','), random_));
        }
    }

    // Two aircraft would land on each other if their places overlapped.
    void AddLandingPlace() {
        const std::pair<const char*, Point> places[] = {{"pad", {2, 2}},
                                                        {"runway3>", {3, 1}},
                                                        {"runway3v", {1, 3}},
                                                        {"bigrunway3>", {3, 2}},
                                                        {"bigrunway3v", {2, 3}}};
        const auto& [word, size] = places[Below(5)];
        const Point origin{Below(size_.x - size.x + 1), Below(size_.y - size.y + 1)};
        std::vector<Point> area;
        area.reserve(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
        for (int i = 0; i < size.x * size.y; ++i) area.push_back(origin + Point{i % size.x, i / size.x});
        if (!List::All(area, [this](Point cell) { return IsBare(cell); })) return;
        // The word goes on the top left cell alone. The dots on the rest make those cells count as
        // occupied ground for later mechanics.
        for (const Point cell : area) At(cell).ground = cell == origin ? word : ".";
    }

    void AddWideObstacle() {
        using Shape = std::vector<std::pair<Point, std::string>>;
        const Point step = AnyStep();
        // The percent signs of the side cells are words of the notation and are not passed through
        // Vary, which would turn them into directions.
        const Shape shapes[] = {
            {{{0, 0}, Vary("fountain$")}, {{-1, 0}, "%"}, {{1, 0}, "%"}},
            {{{0, 0}, Vary("fountain$v")}, {{0, -1}, "%"}, {{0, 1}, "%"}},
            {{{0, 0}, Vary("silo$")}, {{1, 0}, "%"}, {{0, 1}, "%"}, {{1, 1}, "%"}},
            {{{0, 0}, "bar" + Heading(step)}, {step, "="}, {step * 2, "="}},
        };
        const Shape& shape = shapes[Below(4)];
        const Point origin = AnyPoint();
        // All parts must be on the board and bare, or none is placed.
        if (!List::All(shape, [&](const auto& part) { return IsBare(origin + part.first); })) return;
        for (const auto& [offset, word] : shape) At(origin + offset).object = word;
    }

    std::string Settings() {
        // The last goal keeps a game going that has no other, or whose others are soon reached.
        return fmt::format("moves: 30\ncars: {}\ngarage taps: {}\ngarage boosters: 1 1 1 1\ngoals: {}\n",
                           AnyOf("R5,B5 R4,B4,G4 R3,B3,G3,Y3"), AnyOf("1 3,4 6"),
                           AnyOf("empty ambulance,9 ambulance,9 ambulance,1"));
    }

    std::string Rows() {
        std::string text;
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) {
                const Cell& cell = At({x, y});
                // A car on snow becomes "?+snow", and a cell with three empty layers a dot.
                std::vector<std::string> words{cell.object, cell.mark, cell.ground};
                std::erase(words, "");
                text += (words.empty() ? "." : Join(words, "+")) + " ";
            }
            text += "\n";
        }
        return text;
    }

    // Must stay ahead of the size and the signs, whose initial values already draw from it.
    SubtractiveRandom random_;
    Point size_;
    std::vector<Cell> cells_;
    // Picks one horizontal and one vertical direction for the whole level, for example left and
    // up, so signs never point in opposite directions.
    std::string signs_ = "sign" + AnyOf("< >") + ",sign" + AnyOf("^ v");
    bool hasStates_ = false;
};

}  // namespace

std::string RandomLevelText(int seed) {
    return ReplaceAll(LevelSketch(seed).Draw(), ",", " ");
}

}  // namespace Jastrel::Gameplay
