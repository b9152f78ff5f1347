/*
 * Gives each field on the board one presenter and passes the rules' requests for views and score
 * effects to the presentation. Attach covers the fields already there and subscribes CreateField
 * for later ones. It also watches for tar, which holds the lock for the length of its splash once
 * the game has started.
 */
#include "gameplay/setup/timed/presented_board.h"

#include "gameplay/phases/locker.h"
#include "gameplay/setup/durations.h"

namespace Jastrel::Gameplay {

void PresentedBoard::Attach() {
    BoardControllerBase& board = stage_.board;
    // Call Attach once only, as this loop doesn't look for existing presenters. Presenters capture
    // their own address in handlers, and a deque leaves its elements in place when it grows at the
    // end.
    for (FieldModel* field : board.Model().GameFields()) presenters_.emplace_back(stage_, *field);
    board.FieldViewCreationRequested().Subscribe(board.Life(), [this](FieldModel& field) { CreateField(field); });
    board.FieldEvents().FieldStatusChanged().Subscribe(board.Life(),
                                                       [this](FieldModel&, CarStateTypes state, int /*from*/, int to) {
                                                           // Only the new value counts: going from 0 to 2 holds
                                                           // the lock, going from 2 to 0 doesn't.
                                                           if (started_ && state == CarStateTypes::TARRED && to > 0)
                                                               WaitForTar();
                                                       });
}

void PresentedBoard::CreateField(FieldModel& model) {
    // A second presenter would play each of the field's moves and hits twice.
    const auto presentsIt = [&](const FieldPresenter& presenter) { return &presenter.Field() == &model; };
    if (std::none_of(presenters_.begin(), presenters_.end(), presentsIt)) presenters_.emplace_back(stage_, model);
    stage_.presentation.ShowField(model);
}

void PresentedBoard::ShowScoreFx(int score, std::string_view color, Point point) {
    ShowScoreFxDelayed(score, color, point, 0);
}

void PresentedBoard::ShowScoreFxDelayed(int score, std::string_view color, Point point, float delay) {
    stage_.presentation.ShowPoints(score, color, point, delay);
}

std::vector<float> PresentedBoard::GetTileDestroyTimings(int tileNumber) {
    // Durations are in seconds and the result in milliseconds. For 3 tiles it is the entry time
    // followed by two per-cell times; for 0 tiles it stays empty, and front() must not be called.
    std::vector<float> gaps(static_cast<size_t>(tileNumber), Durations::kPolicePerCell * 1000);
    if (!gaps.empty()) gaps.front() = Durations::kPoliceEntry * 1000;
    return gaps;
}

void PresentedBoard::WaitForTar() {
    stage_.board.Locker().Increase("StatusShow Tar: Start");
    // The wait ends in a callback, so the lock is counted by hand: each Increase needs this one
    // Decrease.
    stage_.After(Durations::kTarSplash, [this] { stage_.board.Locker().Decrease("StatusShow Tar: End"); });
}

}  // namespace Jastrel::Gameplay
