/*
 * Keeps the bases of closed barriers and clears a barrier's tiles when a match lands beside its
 * base or a hit lands on the base. Both callers walk the list from the back, since RemoveBarrier
 * erases from it while they run.
 */
#include "gameplay/behaviours/barrier_behaviour.h"

#include <utility>

#include "gameplay/board/barriers_utils.h"

namespace Jastrel::Gameplay {

BarrierBehaviour::BarrierBehaviour(FieldList bases, BoardControllerBase& board)
    : MatchBehaviour(board), barriers_(std::move(bases)) {}

void BarrierBehaviour::ReactToHit(FieldModel& fieldModel) {
    for (size_t i = barriers_.size(); i-- > 0;) {
        if (barriers_[i]->Position() == fieldModel.Position()) {
            RemoveBarrier(*barriers_[i]);
        }
    }
}

void BarrierBehaviour::CarsMatched(const FieldList& cars) {
    for (size_t i = barriers_.size(); i-- > 0;) {
        if (IsNextToAny(*barriers_[i], cars)) {
            RemoveBarrier(*barriers_[i]);
        }
    }
}

void BarrierBehaviour::RemoveBarrier(FieldModel& base) {
    const FinderHelper& finder = board_.FinderModule().Helper();
    TileModel& baseTile = *board_.GetTile(base.Position());
    TileModel* arm = finder.GetBarrierByDirection(baseTile, base.Direction());
    // When no arm is found, the base stays listed and its field is not hit.
    if (arm == nullptr) {
        return;
    }
    if (FieldModel* stand = baseTile.Model()) {
        stand->Hit(0, HitType::Common);
    }
    // Read before the next line overwrites it. A value of 3 clears at most three tiles beyond the
    // base, fewer when the arm ends sooner.
    const int length = baseTile.Barrier();
    baseTile.SetBarrier(BarriersUtils::kNoStages);
    for (int cleared = 0; cleared < length && arm != nullptr; ++cleared) {
        arm->SetBarrier(0);
        board_.DestroyField(arm->Model());
        arm = finder.GetBarrierByDirection(*arm, base.Direction());
    }
    std::erase(barriers_, &base);
}

}  // namespace Jastrel::Gameplay
