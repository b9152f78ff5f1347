/*
 * Holds one level's board together: it owns the model, the modules that work on it and the
 * controllers plugged in through the setters, and it decides when the level is over. Fields come
 * in through PutInPlay and leave through DestroyField or a hit. Start must follow the setters,
 * Update runs the match controller from then on, and Destroy takes things apart in a fixed order.
 * The Locker counts its holders and tells its listeners when the last lets go.
 */
#include "gameplay/board/board_controller_base.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "gameplay/behaviours/i_behaviour_controller.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/board/match_controller.h"
#include "gameplay/boosters/i_bonus_car_controller.h"
#include "gameplay/boosters/i_color_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/boosters/tile_cleaner.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/phases/movers/special_move_controller.h"
#include "gameplay/phases/moves.h"
#include "gameplay/phases/sign_controller.h"
#include "gameplay/score/escape_controller.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/targets/i_fly_animation_controller.h"
#include "gameplay/targets/i_target_controller.h"

namespace Jastrel::Gameplay {
namespace {

// The comma fold runs left to right, so the argument order is the teardown order. Empty slots are
// skipped.
template <typename... Slots>
void DestroyInOrder(Slots&... slots) {
    ((slots ? slots->Destroy() : void()), ...);
}

}  // namespace

BoardControllerBase::BoardControllerBase(BoardModel model, GameSettings settings, int wildcardSeed,
                                         std::function<void(std::function<void()> release)> releases)
    : settings_(std::move(settings)),
      model_(std::move(model)),
      modelCreator_(lifetime_),
      finderModule_(*this, model_, wildcardSeed),
      holderModule_(model_),
      arrowModule_(model_),
      boundsModule_(model_),
      fieldEvents_(settings_.targets),
      random_(settings_.seeds.car),
      locker_(std::make_unique<Gameplay::Locker>(nullptr, std::move(releases))),
      carMoveStrategy_(std::make_unique<Gameplay::CarMoveStrategy>(*this)) {
    specialMoveController_ = std::make_unique<Gameplay::SpecialMoveController>();
    movesLeftController_ = std::make_unique<Gameplay::MovesLeftController>(settings_);
    // Listening, and not looking at the next move's end: a single added move is spent by then.
    movesLeftController_->OnMoveCountChanged().Subscribe(lifetime_, [this](int count, bool /*updateImmediately*/) {
        // Suppose moves ran out at 0: a count of 1 clears the mark, so running out again is
        // reported again, while another report of 0 leaves it in place.
        if (movesWhenOut_ && count > *movesWhenOut_) {
            movesWhenOut_.reset();
        }
    });
    escapeController_ = std::make_unique<Gameplay::EscapeController>(*this);
    signController_ = std::make_unique<Gameplay::SignController>(*this, std::make_unique<SignHelper>(model_));
    tileCleaner_ = std::make_unique<Gameplay::TileCleaner>(*this, settings_);
}

BoardControllerBase::~BoardControllerBase() {
    // A task that ends now may let go of the lock, which must not resume the move loop.
    if (locker_) {
        locker_->Destroy();
    }
    lifetime_.End();
}

int BoardControllerBase::GetTileValue(Point point) const {
    const TileModel* tile = GetTile(point);
    return tile != nullptr ? tile->Target() : 0;
}

int BoardControllerBase::GetFieldValue(Point point) const {
    const FieldModel* field = GetField(point);
    return field != nullptr ? field->HitPoints() : 0;
}

// A blocked tile with a barrier still belongs to the board. An opened base, with its barrier value
// of 9, therefore counts as inside.
bool BoardControllerBase::IsTileOutsideBoard(Point point) const {
    const TileModel* tile = GetTile(point);
    return tile == nullptr || (tile->IsBlocked() && tile->Barrier() == 0);
}

FieldModel& BoardControllerBase::AddFieldInvisible(const FieldData& data,
                                                   std::optional<DirectedPoint> startPointOverride) {
    return PutInPlay(modelCreator_.Create(data, startPointOverride));
}

FieldModel& BoardControllerBase::AddFieldAndView(const FieldData& data) {
    return RequestView(AddFieldInvisible(data));
}

FieldModel& BoardControllerBase::AddFieldAndView(const FieldMemento& memento) {
    return RequestView(PutInPlay(modelCreator_.Create(memento, "ASSET")));
}

// Model and grid come before the event, so a listener told of the new field can already find it on
// its cell.
FieldModel& BoardControllerBase::PutInPlay(FieldModel& field) {
    model_.AddField(field);
    holderModule_.SetFieldOnGrid(field);
    fieldEvents_.SubscribeTo(field);
    fieldEvents_.FireFieldCreated(field);
    return field;
}

FieldModel& BoardControllerBase::RequestView(FieldModel& field) {
    fieldViewCreationRequested_.Invoke(field);
    return field;
}

void BoardControllerBase::DestroyField(FieldModel* field) {
    if (field != nullptr) {
        DestroyField(*field);
    }
}

// The grid goes first, so nothing finds a half-destroyed field on its cell, and the unsubscribing
// last, so fieldEvents_ still listens while the field is destroyed.
void BoardControllerBase::DestroyField(FieldModel& field) {
    holderModule_.RemoveFieldOnGrid(field);
    ClearField(field);
    fieldEvents_.UnsubscribeFrom(field);
}

void BoardControllerBase::ClearField(FieldModel& field) {
    model_.RemoveField(field);
    field.Destroy();
}

// The cell is freed before the hit, so whatever the hit sets off finds it empty. A field that must
// keep its cell is hit directly, as StakeBehaviour does.
void BoardControllerBase::HitField(FieldModel& field, int participantsCount, HitType type) {
    holderModule_.RemoveFieldOnGrid(field);
    field.Hit(participantsCount, type);
}

void BoardControllerBase::HitField(FieldModel& field, const std::shared_ptr<IHitAction>& action) {
    holderModule_.RemoveFieldOnGrid(field);
    field.Hit(action);
}

void BoardControllerBase::Start() {
    MatchController().Init();
    TargetController().Init();
    SpecialMoveController().Init();
    TileCleaner().Init();
    // Set after the Init calls, so Update returns false until they are done.
    started_ = true;
    fieldEvents_.SubscribeToTiles(model_);
}

bool BoardControllerBase::Update(float deltaTime) {
    return started_ && !wasDestroyed_ && MatchController().Update(deltaTime);
}

// The order settles ties: a last move that completes the targets wins, even if no arrow is empty
// or no moves are left. Running out of moves does not complete the level, since more may still be
// added.
void BoardControllerBase::FinishIfShould() {
    if (completed_ || wasDestroyed_) {
        return;
    }
    if (TargetController().IsComplete()) {
        Complete(true);
    } else if (!arrowModule_.IsAnyEmpty()) {
        Complete(false);
    } else if (!MovesLeftController().HasMoreMoves() && !movesWhenOut_) {
        // Marked before the call, so moves added inside OutOfMoves can clear it. Until it is
        // cleared, later checks do not report again.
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
    // Set first, so a listener that calls FinishIfShould gets nowhere and cannot complete the
    // level twice.
    completed_ = true;
    onCompleted_.Invoke(won);
}

void BoardControllerBase::Destroy() {
    // The flag is up before anything is torn down, so a call that comes back here during the
    // teardown returns at once.
    if (std::exchange(wasDestroyed_, true)) {
        return;
    }
    DestroyInOrder(flyAnimationController_);
    fieldEvents_.Destroy();
    // The behaviours hold plain pointers to fields, so they end before model_ does.
    DestroyInOrder(behaviourController_, specialMoveController_, moveController_);
    model_.Destroy();
    DestroyInOrder(targetController_, signController_, matchController_, spawnController_, scoreController_);
    onCompleted_.Clear();
    onOutOfMoves_.Clear();
    onFieldMoved_.Clear();
    lifetime_.End();
}

void BoardControllerBase::ThrowEmptySlot(const char* slot) {
    throw std::logic_error(fmt::format("The board has no {}", slot));
}

// This and the setters below take ownership, and a controller already in the slot is deleted.
void BoardControllerBase::SetColorController(std::unique_ptr<IColorController> value) {
    colorController_ = std::move(value);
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

void BoardControllerBase::SetBehaviourController(std::unique_ptr<IBehaviourController> value) {
    behaviourController_ = std::move(value);
}

void BoardControllerBase::SetSoundEvents(std::unique_ptr<IGameplaySoundEvents> value) {
    soundEvents_ = std::move(value);
}

void BoardControllerBase::SetFlyAnimationController(std::unique_ptr<IFlyAnimationController> value) {
    flyAnimationController_ = std::move(value);
}

// The lock

Locker::Locker(Logger loggerFunc, Dispatcher mainThreadDispatcher)
    : loggerFunc_(std::move(loggerFunc)), mainThreadDispatcher_(std::move(mainThreadDispatcher)) {}

void Locker::OnUnlocked(LifetimeRef lifetime, std::function<void()> handler) {
    if (!lifetime_.Alive()) {
        if (loggerFunc_) {
            loggerFunc_("Locker already discarded");
        }
        return;
    }
    // Copied and not changed in place, because a release under way may still be walking the old
    // list. A handler added during it is first called at the next unlock.
    std::vector<Handler> handlers = handlers_ ? *handlers_ : std::vector<Handler>();
    std::erase_if(handlers, [](const Handler& known) { return !known.lifetime.Alive(); });
    handlers.push_back({lifetime, std::move(handler)});
    handlers_ = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void Locker::Increase(std::string_view source) {
    ++value_;
    if (loggerFunc_) {
        loggerFunc_(fmt::format("LOCKER-UP:{}:{}", value_, source));
    }
}

void Locker::Decrease(std::string_view source) {
    --value_;
    if (loggerFunc_) {
        loggerFunc_(fmt::format("LOCKER-DN-{}:{}", value_, source));
    }
    // With two holders, 2 to 1 stays silent and 1 to 0 notifies.
    if (value_ != 0) {
        return;
    }
    std::function<void()> release = ReleaseNotification();
    // The dispatcher gets the release even when it is empty, so it has to test it before calling.
    if (mainThreadDispatcher_) {
        mainThreadDispatcher_(std::move(release));
    } else if (release) {
        release();
    }
}

// Later Decrease calls still count, but with no handlers left they release nothing.
void Locker::Destroy() {
    handlers_.reset();
    lifetime_.End();
}

std::function<void()> Locker::ReleaseNotification() const {
    const auto listens = [](const Handler& handler) { return handler.lifetime.Alive(); };
    if (!handlers_ || std::none_of(handlers_->begin(), handlers_->end(), listens)) {
        return {};
    }
    // Captures the list and not the Locker, so it can run later, even after the Locker is gone.
    return [handlers = handlers_] {
        for (const Handler& handler : *handlers) {
            // Asked again, since a lifetime can end between the release and this call, or through
            // an earlier handler.
            if (handler.lifetime.Alive()) {
                handler.call();
            }
        }
    };
}

}  // namespace Jastrel::Gameplay
