/*
 * Turns the events of a running board into a flat, ordered list of records. Init subscribes to the
 * matches, the finished moves, the goals and, through ListenToFields, to what happens to fields
 * and tiles. Each handler fills its record at once, from the state the field has at that moment,
 * and Add appends it to events_. The list grows until CopyAndClear takes it.
 */
#include "gameplay/setup/gameplay_log_controller.h"

#include <algorithm>

#include "gameplay/field/field_memento.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_target_controller.h"
#include "gameplay/targets/i_target_strategy.h"

namespace Jastrel::Gameplay {
namespace {

// Bounds the walk back from an exit, so that it ends even if the field's direction does not lead
// back to the board.
constexpr int kMaxStepsBackFromExit = 10;

}  // namespace

GameplayLogController::GameplayLogController(BoardControllerBase& controller)
    : controller_(controller), lifetime_(controller.Life()) {}

// Call it once: a second call would subscribe everything again and record each event twice.
void GameplayLogController::Init() {
    ListenToFields();
    controller_.MatchController().OnCarsMatched().Subscribe(lifetime_,
                                                            [this](const FieldList& cars) { CarsMatched(cars); });
    controller_.MoveController().OnMoveFinished().Subscribe(lifetime_, [this] {
        // The first run is no cascade: a combo of 3 is recorded as 2, and a combo of 0 or 1 leaves
        // no record.
        if (const int combo = controller_.ScoreController().LastCombo(); combo > 1) {
            Add(CascadeEvent{combo - 1});
        }
    });
    controller_.TargetController().OnProgressChanged().Subscribe(lifetime_, [this](ITargetStrategy& goal) {
        Add(TargetProgressEvent{goal.Type(), goal.TargetId(), goal.Progress().current, goal.Progress().total});
    });
}

void GameplayLogController::ListenToFields() {
    FieldEventDispatcher& events = controller_.FieldEvents();
    // The kind comes from the event itself, whereas most other handlers work it out with Identify.
    events.FieldCreated().Subscribe(lifetime_, [this](FieldModel& field, FieldId kind) {
        Add(FieldSpawnEvent{kind, FieldMemento::ChooseCustomization(field), field.Position(), field.Direction(),
                            field.Color(), field.BoostType()});
    });
    events.FieldMoved().Subscribe(lifetime_,
                                  [this](FieldModel& field, Point from, Point to) { FieldMoved(field, from, to); });
    events.FieldTurned().Subscribe(lifetime_, [this](FieldModel& field, Direction from, Direction to) {
        // The names are bound by position and follow the member order of FieldInPosition. The
        // records are filled by position too, and some begin with the location, so reordering a
        // struct's members means going through these handlers.
        const auto [kind, customization, location] = Identify(field);
        Add(FieldRotatedEvent{kind, customization, location, from, to});
    });
    events.FieldDestroyed().Subscribe(lifetime_, [this](FieldModel& field) {
        const auto [kind, customization, location] = Identify(field);
        Add(FieldDestroyedEvent{location, kind, customization});
    });
    events.FieldStatusChanged().Subscribe(lifetime_, [this](FieldModel& field, CarStateTypes state, int from, int to) {
        const auto [kind, customization, location] = Identify(field);
        Add(StatusChangedEvent{kind, customization, location, state, from, to});
    });
    events.FieldTypeChanged().Subscribe(lifetime_, [this](FieldModel& field, FieldId from, FieldId to) {
        // A change of kind shares its record type with a change of hit points. Here both counters
        // are 1 and the kinds differ; in the hit point handler the kinds are equal and the
        // counters differ.
        Add(FieldChangedEvent{field.Position(), 1, 1, from, field.Id(), to, field.Id()});
    });
    events.TileStateChanged().Subscribe(lifetime_, [this](TileModel& tile, TileFeatureType feature, int from, int to) {
        Add(TileChangedEvent{tile.Position(), feature, from, to});
    });
    events.FieldHitPointChanged().Subscribe(lifetime_, [this](FieldModel& field, int from, int to) {
        const FieldId kind = Identify(field).fieldId;
        const int customization = field.CustomizationId();
        Add(FieldChangedEvent{field.Position(), from, to, kind, customization, kind, customization});
    });
}

// An exit's destination lies beyond the outline, but the record wants the last cell on the board.
// The walk goes against the field's direction: a car that ends two cells outside takes two steps
// back. A move within the board takes none, and its destination is kept.
void GameplayLogController::FieldMoved(const FieldModel& field, Point source, Point destination) {
    const BoundsModule& bounds = controller_.BoundsModule();
    Point end = destination;
    for (int step = 0; step < kMaxStepsBackFromExit && bounds.IsOutOfBounds(end); ++step) {
        end = FinderHelper::GetPreviousPosition(end, field.Direction());
    }
    const FieldInPosition moved = Identify(field);
    // Whether it is an exit is judged by the original destination, because end has usually been
    // brought back onto the board.
    Add(FieldMovedEvent{moved.fieldId, moved.customizationId, source, end, field.Direction(),
                        bounds.IsOutOfBounds(destination)});
}

// The list must not be empty, as the first car gives the colour and the starting corner. The ends
// are the smallest and largest coordinates, so the order of the cars does not matter: (3,4),
// (2,4), (4,4) give from (2,4), to (4,4) and a count of 3.
void GameplayLogController::CarsMatched(const FieldList& cars) {
    const FieldModel& first = *cars.front();
    MatchEvent match{{}, first.Position(), first.Position(), first.Color(), static_cast<int>(cars.size())};
    match.matchedCars.reserve(cars.size());
    for (const FieldModel* car : cars) {
        const Point cell = car->Position();
        match.from = {std::min(match.from.x, cell.x), std::min(match.from.y, cell.y)};
        match.to = {std::max(match.to.x, cell.x), std::max(match.to.y, cell.y)};
        match.matchedCars.push_back(Identify(*car));
    }
    Add(std::move(match));
}

// The level's goals take part in choosing the kind, so it need not equal the field's own Id().
FieldInPosition GameplayLogController::Identify(const FieldModel& field) const {
    return {FieldMemento::ChooseFieldId(field, controller_.Settings().targets),
            FieldMemento::ChooseCustomization(field), field.Position()};
}

}  // namespace Jastrel::Gameplay
