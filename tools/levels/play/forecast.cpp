/*
 * Rates a tap by playing it out on a private copy of the things in a Glance. Send puts the car on
 * its arrow, drives it and applies its booster; Settle then alternates driving and matching until
 * nothing more matches or a limit is reached. Rewards add up in gain_ along the way, and the final
 * position is judged by Prospects and Clutter. The ground is shared and stays as it was, so melted
 * snow is noted separately.
 */
#include "tools/levels/play/forecast.h"

#include <bitset>

namespace Levels {
namespace {

using Kind = Glance::Kind;
using Thing = Glance::Thing;

constexpr Thing kNothing{.kind = Kind::Free};
constexpr int kRun = 3;
constexpr int kMostCascades = 8;

// The worths share one scale, on which a plain run of three is 1. Changing one shifts the balance
// with the others.
constexpr float kMatchWorth = 1;
constexpr float kJokerWorth = 5;
constexpr float kExtraMovesWorth = 15;
constexpr float kGroundWorth = 6;
constexpr float kGoalVehicleWorth = 25;
constexpr float kCarCostOnEmptyGoal = 3;
constexpr float kCarWorthOnEmptyGoal = 8;  // of matching it: enough to dare adding a second car to a lone one
constexpr float kCrowdingCost = 24;
constexpr float kPairWorth = 1.5F;
constexpr float kShareOfPromise = 0.3F;  // the right colour may be long in coming
constexpr float kNearnessWorth = 1.2F;

// The other two cells of the runs of three through a cell.
constexpr int kRow = Glance::kStride;
// The cell is an end of the run in four pairs and its middle in two. The first offset is always a
// direct neighbour. WildColor takes the first pair that fits, so the order matters.
constexpr std::pair<int, int> kPairs[] = {{-1, -2},           {1, 2},           {-1, 1},
                                          {-kRow, -2 * kRow}, {kRow, 2 * kRow}, {-kRow, kRow}};

class Forecast {
public:
    // Keeps a reference to the glance, which must outlive the forecast.
    explicit Forecast(const Glance& glance) : glance_(glance), things_(glance.things) {}

    float Send(const Car& car, int cell, std::int8_t step) {
        if (car.type == BoostType::POLICE) {
            // The police car clears its whole line, and only an Outside cell ends the loop.
            for (; things_[cell].kind != Kind::Outside; cell += step) Clean(cell);
            Settle();
        } else {
            things_[cell] = {.kind = Kind::Car, .step = step, .color = static_cast<std::int8_t>(car.color)};
            cell = Drive(cell);
            // A car that drove off the board left no car behind at its cell, so nothing arrives
            // and only the position is judged.
            if (things_[cell].kind == Kind::Car && Arrive(car.type, cell)) Settle();
        }
        return gain_ + Prospects() - Clutter();
    }

private:
    // True when more will follow.
    bool Arrive(BoostType booster, int cell) {
        // The clown does not stay as a car: it clears its own cell and the ones beside it.
        if (booster == BoostType::CLOWN) {
            Clean(cell);
            for (const int side : Glance::kSides) Clean(cell + side);
            return true;
        }
        Thing& car = things_[cell];
        // The colour must be settled before the matching below compares it.
        if (booster != BoostType::NONE) car.color = WildColor(cell);
        if (booster == BoostType::TOWTRUCK) {
            // Copied first, because Match may empty the cell that `car` refers to.
            const int color = car.color;
            Match();
            for (const int other : glance_.cells) {
                if (things_[other].kind == Kind::Car && things_[other].color == color) Clean(other);
            }
            return true;
        }
        return std::any_of(std::begin(kPairs), std::end(kPairs),
                           [&](auto pair) { return PairColor(cell, pair) == car.color; });
    }

    // 0 stands for no colour, so whatever cannot match never forms a run or a pair.
    std::int8_t ColorAt(int cell) const { return things_[cell].CanMatch() ? things_[cell].color : std::int8_t{0}; }

    std::int8_t PairColor(int cell, std::pair<int, int> pair) const {
        const std::int8_t color = ColorAt(cell + pair.first);
        return color == ColorAt(cell + pair.second) ? color : std::int8_t{0};
    }

    std::int8_t WildColor(int cell) const {
        for (const auto& pair : kPairs) {
            if (const std::int8_t color = PairColor(cell, pair)) return color;
        }
        // Without a pair, the booster takes the colour of whatever lies ahead of it, which may be
        // 0.
        return things_[cell + things_[cell].step].color;
    }

    // Where a vehicle from `cell` comes to rest, which may be outside; `step` follows the signs.
    int Destination(int cell, std::int8_t& step, bool parks) const {
        // The limit ends drives that signs would lead round in a circle. Signs and stops are read
        // only on cells that are entered, so a vehicle's starting cell does not hold it.
        for (int driven = 0; driven < Glance::kCells; ++driven) {
            const Kind ahead = things_[cell + step].kind;
            if (ahead == Kind::Outside) return cell + step;
            if (ahead != Kind::Free) break;
            cell += step;
            const Glance::Ground& ground = glance_.ground[cell];
            if (ground.sign != 0) step = ground.sign;
            if (ground.stop != StopState::None || (parks && ground.isBay)) break;
        }
        return cell;
    }

    int Drive(int from) {
        // Lifted off the board first, or the vehicle would block its own way when signs lead it
        // back.
        Thing vehicle = std::exchange(things_[from], kNothing);
        const int to = Destination(from, vehicle.step, vehicle.isGoal);
        // A vehicle that leaves the board or parks in its bay is not put back. Only a goal vehicle
        // earns something by it.
        if (things_[to].kind == Kind::Outside || (vehicle.isGoal && glance_.ground[to].isBay)) {
            if (vehicle.isGoal) gain_ += kGoalVehicleWorth;
            return to;
        }
        // Only a vehicle that has just come to the stop is marked; one that rests there gains
        // nothing more in later passes.
        if (const StopState stop = glance_.ground[to].stop; to != from && stop != StopState::None) {
            ++(stop == StopState::SleepAttacher ? vehicle.hits : vehicle.layers);
        }
        things_[to] = vehicle;
        return to;
    }

    // Vehicles come to rest before each match, since a match can open the way for others. Both
    // limits keep a forecast finite.
    void Settle() {
        for (int round = 0; round < kMostCascades; ++round) {
            for (int pass = 0; pass < kMostCascades && DriveAll(); ++pass) {
            }
            if (!Match()) return;
        }
    }

    // A vehicle blocked by one that is visited later gets its chance in the next pass, hence the
    // result that tells Settle to call again.
    bool DriveAll() {
        bool moved = false;
        for (const int cell : glance_.cells) {
            if (things_[cell].CanDrive()) moved |= Drive(cell) != cell;
        }
        return moved;
    }

    // Matched cells are only marked at first, so that a cell where a row and a column cross counts
    // for both runs. They are cleared after the search.
    bool Match() {
        std::bitset<Glance::kCells> matched;
        for (const int cell : glance_.cells) {
            const int color = ColorAt(cell);
            if (color == 0) continue;
            for (const int step : {1, kRow}) {
                // Only the first cell of a run starts it; four cars in a row are thus scored once
                // with length 4, not again as three.
                if (ColorAt(cell - step) == color) continue;
                int length = 1;
                while (ColorAt(cell + length * step) == color) ++length;
                if (length < kRun) continue;
                ScoreRun(cell, step, length);
                for (int i = 0; i < length; ++i) matched.set(cell + i * step);
            }
        }
        if (matched.none()) return false;
        for (const int cell : glance_.cells) {
            if (!matched[cell]) continue;
            // The test uses the value before the decrement: a car with no layers goes, while one
            // with two stays with one and earns a little for the layer.
            if (things_[cell].layers-- == 0) {
                things_[cell] = kNothing;
            } else {
                gain_ += 1 + glance_.ground[cell].lane / 2;
            }
        }
        return true;
    }

    void ScoreRun(int first, int step, int length) {
        // Three in a run bring 1, four bring 5, five or more bring 15.
        gain_ += length == kRun ? kMatchWorth : length == kRun + 1 ? kJokerWorth : kExtraMovesWorth;
        int onGrass = 0;
        for (int cell = first; cell != first + length * step; cell += step) {
            Melt(cell);
            onGrass += glance_.ground[cell].hasGrass ? 1 : 0;
            for (const int side : Glance::kSides) {
                if (Yields(things_[cell + side], things_[cell].color)) Hit(things_[cell + side], 1);
            }
        }
        // A run that touches grass carries it to its other cells: three cells with one on grass
        // gain 6 * 2 = 12. With none on grass, or all, it gains nothing.
        if (onGrass > 0) gain_ += kGroundWorth * static_cast<float>(length - onGrass);
    }

    static bool Yields(const Thing& thing, int color) {
        return thing.hits > 0 && (thing.hitColor == 0 || thing.hitColor == color);
    }

    // The worth may be negative, which makes the hit a loss. An object disappears with its last
    // hit, but a vehicle stays and is merely freed.
    void Hit(Thing& thing, int hits) {
        gain_ += static_cast<float>(thing.worth * hits);
        thing.hits = static_cast<std::int8_t>(thing.hits - hits);
        if (thing.hits == 0 && thing.kind == Kind::Object) thing = kNothing;
    }

    // Snow pays once in a forecast, however many runs or boosters pass over the cell.
    void Melt(int cell) {
        if (glance_.ground[cell].hasSnow && !melted_[cell]) gain_ += kGroundWorth;
        melted_.set(cell);
    }

    void Clean(int cell) {
        Melt(cell);
        Thing& thing = things_[cell];
        if (thing.kind == Kind::Car) {
            thing = kNothing;
        } else if (thing.hits > 0) {
            // Up to four hits are used up at once; a thing with more, such as nine, loses just
            // one.
            Hit(thing, thing.hits > kRun + 1 ? 1 : thing.hits);
        }
    }

    // What a match of this colour on the cell would bring.
    float Promise(int cell, int color) const {
        const Glance::Ground& ground = glance_.ground[cell];
        // A lane matters here only if a car stands in it, since the match would take that car out
        // of the way.
        float promise = things_[cell].kind == Kind::Car ? ground.lane : 0;
        if (glance_.wantsNoCars && things_[cell].kind == Kind::Car) promise += kCarWorthOnEmptyGoal;
        if (ground.hasSnow && !melted_[cell]) promise += kGroundWorth;
        if (glance_.wantsGrass && !ground.hasGrass) promise += kGroundWorth * ground.nearness;
        for (const int side : Glance::kSides) {
            if (Yields(things_[cell + side], color)) promise += things_[cell + side].worth;
        }
        return promise;
    }

    // The pairs that one more car would complete, and the room that is left to play in.
    float Prospects() const {
        // Keeps the best chance for each colour, so several arrows leading to the same pair do not
        // add up. Colours index the array and must stay below 7.
        std::array<float, 7> bestByColor{};
        int freeArrows = 0;
        for (auto [cell, step] : glance_.arrows) {
            if (things_[cell].kind != Kind::Free) continue;
            ++freeArrows;
            const int stop = Destination(cell, step, false);
            // Also drops the arrows from which a car would drive straight off the board.
            if (things_[stop].kind != Kind::Free) continue;
            for (const auto& pair : kPairs) {
                const int color = ColorAt(stop + pair.first);
                const int third = stop + pair.second;
                const bool isPair = ColorAt(third) == color;
                // A lone car counts too if the third cell is free, at 0.3 of the worth: without
                // any promise a pair brings 1.5 and a lone car 0.45.
                if (color == 0 || (!isPair && things_[third].kind != Kind::Free)) continue;
                const float promise = Promise(stop, color) + Promise(stop + pair.first, color) + Promise(third, color);
                const float worth = (kPairWorth + kShareOfPromise * promise) * (isPair ? 1 : kShareOfPromise);
                bestByColor[color] = std::max(bestByColor[color], worth);
            }
        }
        // The cost climbs steeply as arrows run out: about 2.3 with ten free, 16 with one, 48 with
        // none. The added half also prevents a division by zero.
        float prospects = -kCrowdingCost / (static_cast<float>(freeArrows) + 0.5F);
        for (const float best : bestByColor) prospects += best;
        return prospects;
    }

    float Clutter() const {
        float cost = 0;
        for (const int cell : glance_.cells) {
            const Glance::Ground& ground = glance_.ground[cell];
            if (things_[cell].kind == Kind::Object) cost += ground.lane;
            if (things_[cell].kind != Kind::Car) continue;
            // Without the goal of an empty board, a car far from anything useful costs 1, while
            // one at nearness 1 costs 1 - 1.2 = -0.2, a slight gain.
            cost += glance_.wantsNoCars ? kCarCostOnEmptyGoal : 1 - kNearnessWorth * ground.nearness;
            cost += ground.lane;
            // A second car beside one that is in the way is how it is got rid of.
            const int color = ColorAt(cell);
            // Looking one way along each axis counts two neighbours once, not from both sides.
            for (const int side : {1, kRow}) {
                if (color == 0 || ColorAt(cell + side) != color) continue;
                cost -= 0.5F + 0.7F * std::min(ground.lane, glance_.ground[cell + side].lane);
            }
        }
        return cost;
    }

    const Glance& glance_;
    Glance::Things things_;
    std::bitset<Glance::kCells> melted_;
    float gain_ = 0;
};

}  // namespace

// Each call starts from a fresh copy, so the arrows of one glance can be compared in any order.
float ForecastTap(const Glance& glance, const Car& car, Point arrow) {
    for (const auto [cell, step] : glance.arrows) {
        if (cell == Glance::IndexOf(arrow)) return Forecast(glance).Send(car, cell, step);
    }
    throw std::invalid_argument("there is no arrow on the cell");
}

}  // namespace Levels
