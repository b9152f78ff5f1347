/*
 * Clouds beside a match are cleared, and a move that brought in a car but cleared no cloud grows a
 * new one. During the move, spawns set a flag and Escape counts the clouds that go; MoveFinished
 * reads both, spreads if needed and resets them. Escape and Spread keep the element list in step
 * with the clouds in play.
 */
#include "gameplay/behaviours/smog_behaviour.h"

#include <utility>
#include <vector>

#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/boosters/booster_utils.h"
#include "gameplay/field/field_creator_utils.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/level/field_data.h"
#include "gameplay/phases/i_spawn_controller.h"

namespace Jastrel::Gameplay {

SmogBehaviour::SmogBehaviour(FieldList elements, BoardControllerBase& board)
    : MatchBehaviour(board), behaviourElements_(std::move(elements)) {}

void SmogBehaviour::Init() {
    MatchBehaviour::Init();
    board_.SpawnController().OnSpawn().Subscribe(listening_,
                                                 [this](Point, FieldModel&, const Car&) { carSpawned_ = true; });
}

void SmogBehaviour::Escape(FieldModel& fieldModel, bool addScores, const std::shared_ptr<IHitAction>& action) {
    // The erase doubles as the membership test, so a cloud that has already escaped is neither hit
    // nor counted again.
    if (std::erase(behaviourElements_, &fieldModel) == 0) {
        return;
    }
    if (action) {
        board_.HitField(fieldModel, action);
    } else {
        board_.HitField(fieldModel, 0, HitTypeFor(addScores));
    }
    ++smogEscapedThisMoveCount_;
}

void SmogBehaviour::MoveFinished() {
    // The exchange comes first so that the flag is cleared even when a cleared cloud prevents the
    // spread.
    if (std::exchange(carSpawned_, false) && smogEscapedThisMoveCount_ == 0) {
        Spread();
    }
    smogEscapedThisMoveCount_ = 0;
}

void SmogBehaviour::CarsMatched(const FieldList& cars) {
    for (FieldModel* smog : board_.FinderModule().FindNeighbours(cars, FieldCreatorUtils::IsSmog)) {
        Escape(*smog, true, nullptr);
    }
}

void SmogBehaviour::Spread() {
    // A cell beside two clouds is listed twice, and so is twice as likely.
    std::vector<Point> points;
    for (const FieldModel* smog : behaviourElements_) {
        for (const TileModel* tile : board_.FinderModule().GetNeighbours(smog->Position(), true)) {
            points.push_back(tile->Position());
        }
    }
    // With no clouds left there are no points either, so this return also protects the front()
    // call below.
    if (points.empty()) {
        return;
    }
    FieldData cloud;
    cloud.SetPosition(BoosterUtils::DrawFrom(points, board_.Random()));
    cloud.type = FieldType::Blocker;
    cloud.asset = GameplayPrefabUtils::kSmog;
    cloud.objectData.objectId = behaviourElements_.front()->Id();
    behaviourElements_.push_back(&board_.AddFieldAndView(cloud));
    board_.SoundEvents().PlaySmogAppeared();
}

}  // namespace Jastrel::Gameplay
