#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "gameplay/board/finder_helper.h"
#include "gameplay/field/random_numbers.h"
#include "gameplay/level/conversion.h"

namespace Jastrel::Gameplay {

/// The board's searches. It only reads the board. Field predicates take a `const FieldModel&`.
class FinderModule {
public:
    static constexpr int kMinMatch = 3;

    FinderModule(const BoardGrid& board, const BoardModel& model, int wildcardSeed)
        : model_(model), helper_(board, model), random_(wildcardSeed) {}

    const FinderHelper& Helper() const { return helper_; }

    /// Every longest straight run of three or more, ordered by its leftmost or topmost car's place in the field list.
    /// A car where two runs cross is in both. Sleeping and covered cars break a run.
    std::vector<FieldList> FindMatches() const;
    bool IsMatchThree(Point point) const;
    /// The car that would complete a run at `wildcardPoint`. The pair ahead in `preferredDirection` wins; otherwise
    /// one of the pairs around is drawn.
    std::optional<Conversion> TryMatchThreeWithWildcard(Point wildcardPoint, Direction preferredDirection);
    FieldList FindOtherCarsOfSameColor(const FieldModel& input) const;

    /// Fountains and silos, each with its tile.
    std::vector<std::pair<FieldModel*, TileModel*>> FindMultiTileObstacleCores() const;
    bool HasMultiTileObstaclesOnLevel() const;

    /// Left, right, up, down. Among those not `empty`, a neighbour outside the grid is a null entry.
    std::vector<TileModel*> GetNeighbours(Point position, bool empty) const;

    template <typename Predicate>
    FieldList FindNeighbours(Point position, Predicate&& accepts) const {
        FieldList found;
        AddNeighbours(position, accepts, found);
        return found;
    }

    /// Each field once, in the order met.
    template <typename Predicate>
    FieldList FindNeighbours(const FieldList& fields, Predicate&& accepts) const {
        FieldList found;
        const auto isNew = [&](FieldModel& field) {
            return accepts(field) && std::find(found.begin(), found.end(), &field) == found.end();
        };
        for (const FieldModel* field : fields) {
            AddNeighbours(field->Position(), isNew, found);
        }
        return found;
    }

    template <typename Predicate>
    FieldList FindFields(Predicate&& accepts) const {
        return model_.FindFields(accepts);
    }

    /// The first that `FindFields` would list, or null.
    template <typename Predicate>
    FieldModel* FindField(Predicate&& accepts) const {
        for (FieldModel* field : model_.GameFields()) {
            if (accepts(*field)) {
                return field;
            }
        }
        return nullptr;
    }

    /// Column by column; `accepts` takes a `const TileModel&`.
    template <typename Predicate>
    std::vector<TileModel*> FindTiles(Predicate&& accepts) const {
        std::vector<TileModel*> found;
        for (const auto& tile : model_.GameTiles()) {
            if (accepts(*tile)) {
                found.push_back(tile.get());
            }
        }
        return found;
    }

private:
    template <typename Predicate>
    void AddNeighbours(Point position, Predicate& accepts, FieldList& found) const {
        for (const Point cell : CellsAround(position)) {
            if (FieldModel* field = model_.GetField(cell); field != nullptr && accepts(*field)) {
                found.push_back(field);
            }
        }
    }

    bool IsSameCarAndMatchable(Point cell, int carId) const;
    void AddRunStartingAt(FieldModel& car, Point step, std::vector<FieldList>& runs) const;
    std::optional<Conversion> TryGetIdAndColorIfMatching(Point a, Point b) const;
    bool IsMultiTileObstacleCore(const FieldModel& field) const;

    const BoardModel& model_;
    FinderHelper helper_;
    RandomNumbers random_;
};

}  // namespace Jastrel::Gameplay
