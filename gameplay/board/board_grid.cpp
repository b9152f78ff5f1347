/*
 * Moves fields into, through and out of play, and implements the lock that the move loop waits
 * for. An entering field passes through the creator, the model, the grid and the event dispatcher,
 * and only then is a view requested for it if the caller wants one. `DestroyField` undoes this
 * with the dispatcher last. The lock is a bare count: when it returns to zero, its listeners are
 * packed into one release, which the board's `releases` function may run later.
 */
#include "gameplay/board/board_grid.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace Jastrel::Gameplay {

// Initialisers read `settings_` and `model_`, since the parameters have already been moved from.
// `fieldEvents_` keeps a reference into `settings_`, and the null logger leaves the lock without a
// trace.
BoardGrid::BoardGrid(BoardModel model, GameSettings settings, int wildcardSeed,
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
      locker_(nullptr, std::move(releases)) {}

BoardGrid::~BoardGrid() {
    Shut();
}

void BoardGrid::Shut() {
    // With its life over, a `LockHold` that an ending task drops skips its Decrease, and a direct
    // Decrease to zero finds no handlers to run.
    locker_.Destroy();
    lifetime_.End();
}

void BoardGrid::EndLife() {
    onFieldMoved_.Clear();
    lifetime_.End();
}

int BoardGrid::GetTileValue(Point point) const {
    const TileModel* tile = GetTile(point);
    return tile != nullptr ? tile->Target() : 0;
}

int BoardGrid::GetFieldValue(Point point) const {
    const FieldModel* field = GetField(point);
    return field != nullptr ? field->HitPoints() : 0;
}

bool BoardGrid::IsTileOutsideBoard(Point point) const {
    const TileModel* tile = GetTile(point);
    // A blocked tile with barrier 2 is still on the board, while a blocked tile with barrier 0
    // counts as outside.
    return tile == nullptr || (tile->IsBlocked() && tile->Barrier() == 0);
}

FieldModel& BoardGrid::AddFieldInvisible(const FieldData& data, std::optional<DirectedPoint> startPointOverride) {
    return PutInPlay(modelCreator_.Create(data, startPointOverride));
}

FieldModel& BoardGrid::AddFieldAndView(const FieldData& data) {
    return RequestView(AddFieldInvisible(data));
}

FieldModel& BoardGrid::AddFieldAndView(const FieldMemento& memento) {
    return RequestView(PutInPlay(modelCreator_.Create(memento, "ASSET")));
}

FieldModel& BoardGrid::PutInPlay(FieldModel& field) {
    // The creation event comes last, so a listener finds the field in the model and on the grid,
    // and changes it makes to the field are already forwarded.
    model_.AddField(field);
    holderModule_.SetFieldOnGrid(field);
    fieldEvents_.SubscribeTo(field);
    fieldEvents_.FireFieldCreated(field);
    return field;
}

FieldModel& BoardGrid::RequestView(FieldModel& field) {
    fieldViewCreationRequested_.Invoke(field);
    return field;
}

void BoardGrid::DestroyField(FieldModel* field) {
    if (field != nullptr) {
        DestroyField(*field);
    }
}

void BoardGrid::DestroyField(FieldModel& field) {
    holderModule_.RemoveFieldOnGrid(field);
    ClearField(field);
    // Detached only after `ClearField`, so that what the field reports while being destroyed still
    // reaches the listeners.
    fieldEvents_.UnsubscribeFrom(field);
}

void BoardGrid::ClearField(FieldModel& field) {
    model_.RemoveField(field);
    field.Destroy();
}

void BoardGrid::HitField(FieldModel& field, int participantsCount, HitType type) {
    // Off the grid before the hit, so whatever the hit sets off sees the cell without this field.
    // The model keeps it until `ClearField` or `DestroyField`.
    holderModule_.RemoveFieldOnGrid(field);
    field.Hit(participantsCount, type);
}

void BoardGrid::HitField(FieldModel& field, const std::shared_ptr<IHitAction>& action) {
    holderModule_.RemoveFieldOnGrid(field);
    field.Hit(action);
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
    // Going from 2 to 1 tells nobody, from 1 to 0 does. An unpaired call gives -1, which counts as
    // locked too.
    if (value_ != 0) {
        return;
    }
    std::function<void()> release = ReleaseNotification();
    if (mainThreadDispatcher_) {
        mainThreadDispatcher_(std::move(release));
    } else if (release) {
        release();
    }
}

void Locker::Destroy() {
    handlers_.reset();
    lifetime_.End();
}

std::function<void()> Locker::ReleaseNotification() const {
    const auto listens = [](const Handler& handler) { return handler.lifetime.Alive(); };
    if (!handlers_ || std::none_of(handlers_->begin(), handlers_->end(), listens)) {
        return {};
    }
    return [handlers = handlers_] {
        for (const Handler& handler : *handlers) {
            // Checked again at the call, since a lifetime may end while the release waits or
            // through an earlier handler.
            if (handler.lifetime.Alive()) {
                handler.call();
            }
        }
    };
}

}  // namespace Jastrel::Gameplay
