/*
 * Declares the recorder that gathers a board's events in one list, which `Add` extends and
 * `CopyAndClear` empties.
 */
#pragma once

#include <utility>
#include <vector>

#include "gameplay/field/field_model.h"
#include "gameplay/log/gameplay_event.h"
#include "gameplay/log/i_gameplay_log_controller.h"

namespace Jastrel::Gameplay {

class BoardControllerBase;

class GameplayLogController final : public IGameplayLogController {
public:
    explicit GameplayLogController(BoardControllerBase& controller);

    void Init() override;
    // Leaves the list alone, so records made before this call can still be collected.
    void Destroy() override { lifetime_.End(); }
    // The exchange leaves an empty list behind, so each record is handed over once.
    std::vector<GameplayEvent> CopyAndClear() override { return std::exchange(events_, {}); }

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

    // Not owned: the controller has to outlive this object.
    BoardControllerBase& controller_;
    std::vector<GameplayEvent> events_;
    Lifetime lifetime_;
};

}  // namespace Jastrel::Gameplay
