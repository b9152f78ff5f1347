#pragma once

#include <utility>
#include <vector>

#include "gameplay/field/field_model.h"
#include "gameplay/setup/gameplay_event.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

/// Records everything that happens to a board, from `Init` until the board is destroyed.
class GameplayLogController final {
public:
    explicit GameplayLogController(BoardControllerBase& controller);

    void Init();
    /// Hands over the records so far, in order.
    std::vector<GameplayEvent> CopyAndClear() { return std::exchange(events_, {}); }

    const std::vector<GameplayEvent>& Events() const { return events_; }

private:
    void ListenToFields();
    void FieldMoved(const FieldModel& field, Point source, Point destination);
    void CarsMatched(const FieldList& cars);
    FieldInPosition Identify(const FieldModel& field) const;

    template <typename Record>
    void Add(Record record) {
        events_.push_back({std::move(record)});
    }

    BoardControllerBase& controller_;
    std::vector<GameplayEvent> events_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
