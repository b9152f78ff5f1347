#include "gameplay/rules/board_controller_base.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/boosters/i_bonus_car_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/boosters/tile_cleaner.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/phases/movers/special_move_controller.h"
#include "gameplay/phases/moves.h"
#include "gameplay/phases/sign_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/escape_controller.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_fly_animation_controller.h"
#include "gameplay/targets/i_target_controller.h"

namespace Jastrel::Gameplay {
namespace {

template <typename... Slots>
void DestroyInOrder(Slots&... slots) {
    ((slots ? slots->Destroy() : void()), ...);
}

}  // namespace

BoardControllerBase::BoardControllerBase(BoardModel model, GameSettings settings, int wildcardSeed,
                                         std::function<void(std::function<void()> release)> releases)
    : BoardGrid(std::move(model), std::move(settings), wildcardSeed, std::move(releases)),
      carMoveStrategy_(std::make_unique<Gameplay::CarMoveStrategy>(*this)) {
    colorController_ = std::make_unique<Gameplay::ColorController>(*this);
    specialMoveController_ = std::make_unique<Gameplay::SpecialMoveController>();
    movesLeftController_ = std::make_unique<Gameplay::MovesLeftController>(Settings());
    // Listening, and not looking at the next move's end: a single added move is spent by then.
    movesLeftController_->OnMoveCountChanged().Subscribe(Life(), [this](int count, bool /*updateImmediately*/) {
        if (movesWhenOut_ && count > *movesWhenOut_) {
            movesWhenOut_.reset();
        }
    });
    escapeController_ = std::make_unique<Gameplay::EscapeController>(*this);
    signController_ = std::make_unique<Gameplay::SignController>(*this, std::make_unique<SignHelper>(Model()));
    tileCleaner_ = std::make_unique<Gameplay::TileCleaner>(*this, Settings());
}

BoardControllerBase::~BoardControllerBase() {
    Shut();
}

void BoardControllerBase::Start() {
    MatchController().Init();
    TargetController().Init();
    SpecialMoveController().Init();
    TileCleaner().Init();
    started_ = true;
    FieldEvents().SubscribeToTiles(Model());
}

bool BoardControllerBase::Update(float deltaTime) {
    return started_ && !wasDestroyed_ && MatchController().Update(deltaTime);
}

void BoardControllerBase::FinishIfShould() {
    if (completed_ || wasDestroyed_) {
        return;
    }
    if (TargetController().IsComplete()) {
        Complete(true);
    } else if (!ArrowModule().IsAnyEmpty()) {
        Complete(false);
    } else if (!MovesLeftController().HasMoreMoves() && !movesWhenOut_) {
        movesWhenOut_ = MovesLeftController().Count();
        OutOfMoves();
    }
}

void BoardControllerBase::Finish() {
    if (!wasDestroyed_) {
        Complete(TargetController().IsComplete());
    }
}

void BoardControllerBase::Complete(bool won) {
    completed_ = true;
    onCompleted_.Invoke(won);
}

void BoardControllerBase::Destroy() {
    if (std::exchange(wasDestroyed_, true)) {
        return;
    }
    DestroyInOrder(flyAnimationController_);
    DestroyEvents();
    DestroyInOrder(behaviourController_, specialMoveController_, moveController_);
    DestroyModel();
    DestroyInOrder(targetController_, signController_, matchController_, spawnController_, scoreController_);
    onCompleted_.Clear();
    onOutOfMoves_.Clear();
    EndLife();
}

void BoardControllerBase::ThrowEmptySlot(const char* slot) {
    throw std::logic_error(fmt::format("The board has no {}", slot));
}

void BoardControllerBase::SetSpawnController(std::unique_ptr<ISpawnController> value) {
    spawnController_ = std::move(value);
}

void BoardControllerBase::SetMoveController(std::unique_ptr<IMoveController> value) {
    moveController_ = std::move(value);
}

void BoardControllerBase::SetMatchController(std::unique_ptr<Gameplay::MatchController> value) {
    matchController_ = std::move(value);
}

void BoardControllerBase::SetTargetController(std::unique_ptr<ITargetController> value) {
    targetController_ = std::move(value);
}

void BoardControllerBase::SetBonusCarController(std::unique_ptr<IBonusCarController> value) {
    bonusCarController_ = std::move(value);
}

void BoardControllerBase::SetScoreController(std::unique_ptr<IScoreController> value) {
    scoreController_ = std::move(value);
}

void BoardControllerBase::SetBehaviourController(std::unique_ptr<Gameplay::BehaviourController> value) {
    behaviourController_ = std::move(value);
}

void BoardControllerBase::SetSoundEvents(std::unique_ptr<IGameplaySoundEvents> value) {
    soundEvents_ = std::move(value);
}

void BoardControllerBase::SetFlyAnimationController(std::unique_ptr<IFlyAnimationController> value) {
    flyAnimationController_ = std::move(value);
}

}  // namespace Jastrel::Gameplay
