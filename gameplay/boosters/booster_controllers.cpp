/*
 * Carries out what each booster does to the board. Boosters that drive in are only remembered on
 * activation and act once, at the next refresh, while the police car does all its work during
 * activation. Cells are cleared through the board's tile cleaner, and the tow truck first lets the
 * match controller have its turn.
 */
#include "gameplay/boosters/booster_controllers.h"

#include <utility>
#include <vector>

#include "gameplay/board/i_board_view_base.h"
#include "gameplay/board/i_delay_service.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/boosters/color_converter.h"
#include "gameplay/boosters/tile_cleaner.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/rules/match_controller.h"

namespace Jastrel::Gameplay {
namespace {

// Left, up, right, down: the order shows in the score and in what a cleared cell sets off.
constexpr Point kSplashOffsets[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

// From the field's own cell up to and including the first point beyond the outline.
std::vector<Point> PathOffTheBoard(BoardControllerBase& controller, const FieldModel& field) {
    // A car at (0, 2) that drives right over a row three cells wide gives (0, 2), (1, 2), (2, 2),
    // (3, 2). The path is never empty, so callers may use `back()`.
    std::vector<Point> path{field.Position()};
    while (!controller.BoundsModule().IsOutOfBounds(path.back())) {
        path.push_back(FinderHelper::GetNextPosition(path.back(), field.Direction()));
    }
    return path;
}

}  // namespace

Task<IBonusCarController*> DriveInBoosterController::ActivateAsBoosterAsync(FieldModel& boosterField) {
    waiting_ = &boosterField;
    return CompletedTask<IBonusCarController*>(this);
}

bool DriveInBoosterController::HasFinishedProcessing() const {
    // A booster is unfinished only while it waits and the grid still links its cell to it. One
    // that has driven off is no longer found there and holds nothing up.
    return !waiting_ || controller_.GetField(waiting_->Position()) != waiting_;
}

Task<> DriveInBoosterController::RefreshAsync() {
    // `waiting_` is emptied before `Act` starts, so a refresh during the animation cannot make the
    // booster act twice.
    return waiting_ ? Act(std::exchange(waiting_, nullptr)) : CompletedTask();
}

LifetimeRef DriveInBoosterController::Life() const {
    return controller_.Life();
}

Task<> JokerController::Act(FieldModel* joker) {
    const Conversion conversion = ColorConverter::ResolveJoker(controller_, *joker);
    joker->SetId(conversion.newCarId);
    controller_.SoundEvents().PlayJokerSound();
    co_await joker->SetColorAsync(conversion.newColor);
}

Task<> TowTruckController::Act(FieldModel* towTruck) {
    const Conversion conversion = ColorConverter::ResolveTowTruck(controller_, *towTruck);
    // Bonus cars of this colour that still wait in the supply go as well, not only those on the
    // board.
    controller_.ColorController().ClearBonusCars(conversion.newColor);
    towTruck->SetId(conversion.newCarId);
    controller_.SoundEvents().PlayTowTruckSound();
    // The removal looks for cars of the truck's colour, so the truck must have taken that colour
    // first.
    co_await towTruck->SetColorAsync(conversion.newColor);
    RemoveCarsOfSameColor(*towTruck);
}

void TowTruckController::RemoveCarsOfSameColor(FieldModel& towTruck) {
    auto cars = controller_.FinderModule().FindOtherCarsOfSameColor(towTruck);

    // A run that the truck completes is worth more as a match, and takes the truck with it.
    MatchController& matches = controller_.MatchController();
    // The truck joins the list only when no match ran, and then its cell is the last to be
    // cleaned.
    if (!matches.Run(matches.FindMatches())) {
        cars.push_back(&towTruck);
    }
    for (const FieldModel* car : cars) {
        controller_.TileCleaner().Clean(car->Position(), car != &towTruck);
    }
}

ClownController::ClownController(BoardControllerBase& controller,
                                 std::unique_ptr<IClownSplashAnimator> clownSplashAnimator)
    : DriveInBoosterController(controller), clownSplashAnimator_(std::move(clownSplashAnimator)) {}

Task<> ClownController::Act(FieldModel* clown) {
    // Copied first, because the next step clears the cell on which the clown itself stands.
    const Point centre = clown->Position();
    controller_.TileCleaner().Clean(centre, false);
    controller_.SoundEvents().PlayClownSound();

    std::vector<Task<>> splashes;
    for (const Point offset : kSplashOffsets) {
        // At the edge of the grid some of these points lie outside it. They are still passed to
        // the cleaner and the animator, so both have to accept them.
        controller_.TileCleaner().Clean(centre + offset, false);
        splashes.push_back(clownSplashAnimator_->AnimateAsync(centre + offset));
    }
    co_await WhenAll(splashes);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): used only before the first suspension.
Task<IBonusCarController*> PoliceController::ActivateAsBoosterAsync(FieldModel& policeField) {
    // Lives until the coroutine ends, so the lock spans every delay below.
    const auto hold = controller_.Locker().Hold("PoliceController:Start", "PoliceController:End");
    // Has to come before `ReplacePosition`, since the cell is found through the field's position.
    // It also unlinks the car from its own cell, the first one that the loop clears.
    controller_.HolderModule().RemoveFieldOnGrid(policeField);
    policeField.ShowStatus(CarStateTypes::POLICE_LIGHT);
    controller_.SoundEvents().PlayPoliceSound();

    const std::vector<Point> path = PathOffTheBoard(controller_, policeField);
    policeField.ReplacePosition(path.back());

    // One gap is needed for each point, including the one beyond the outline: four cells to cross
    // take five gaps.
    const auto gaps = view_.GetTileDestroyTimings(static_cast<int>(path.size()));
    for (size_t i = 0; i < path.size(); ++i) {
        co_await controller_.DelayService().DelayAsync(Life(), gaps.at(i));
        controller_.TileCleaner().Clean(path[i], false);
    }
    co_return this;
}

LifetimeRef PoliceController::Life() const {
    return controller_.Life();
}

}  // namespace Jastrel::Gameplay
