#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "app/common/model/game_type.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/liveops/live_op.h"
#include "app/liveops/peers.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/play/contracts/i_play_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "shared/log.h"

namespace Vantor {

/// The player's progress through one event's levels, kept in the state that is live at each call.
template <class Progress>
class EventProgressProvider : public IEventProgressProvider {
public:
    using State = decltype(Progress::state);

    EventProgressProvider(IGameStateService& gameState, Progress GameState::* record, GameType gameType)
        : gameState_(gameState), record_(record), gameType_(gameType) {}

    Progress& Record() const { return gameState_.GameState().*record_; }
    int Current() const override { return Record().current; }
    State GetState() const { return Record().state; }
    Event<int>& OnProgressChanged() override { return onProgressChanged_; }

    /// Fresh progress for another occurrence; its play counts start again too.
    void Begin(int id, std::int64_t startTime) {
        gameState_.GameState().gameplayCounter.Reset(gameType_);
        Record().Reset(id, startTime);
        SetCurrent(0);
    }

    /// The state is written first, so a listener sees `Won` with the new count.
    void CompleteLevel() {
        Record().state = State::Won;
        SetCurrent(Current() + 1);
    }

protected:
    void SetCurrent(int current) {
        Record().current = current;
        onProgressChanged_.Invoke(current);
    }

private:
    IGameStateService& gameState_;
    Progress GameState::* record_;
    GameType gameType_;
    Event<int> onProgressChanged_;
};

/// An event played level by level. Its progress follows the occurrence: another model id begins it afresh, the same
/// id (a later calendar row, or the occurrence set again after a synchronisation) continues it.
template <class Interface, class T, class Provider>
class ProgressedLiveOp : public LiveOp<Interface, T> {
public:
    ProgressedLiveOp(const LiveOpsPeers& peers, ILiveOpActivator& activator, ILiveOpManager<T>& manager,
                     Provider& progressProvider)
        : LiveOp<Interface, T>(activator, manager),
          peers_(peers),
          progressProvider_(progressProvider),
          lifetime_(peers.lifetime) {
        manager.OnChanged().Subscribe(lifetime_, [this](const LiveOpEntity<T>& entity) { EntityChanged(entity); });
    }

    int Id() const override { return Progress().id; }
    Provider& ProgressProvider() override { return progressProvider_; }

    void Play(LifetimeRef lifetime, std::function<void()> onStartFail) override {
        if (this->Manager().Entity().IsEmpty()) {
            if (onStartFail && lifetime.Alive()) onStartFail();
            return;
        }
        OnPlay(lifetime, std::move(onStartFail));
    }

    void Win() override {
        if (IsOutcomeOfAnotherOccurrence()) return;
        progressProvider_.CompleteLevel();
    }

protected:
    auto& Progress() const { return progressProvider_.Record(); }
    auto State() const { return progressProvider_.GetState(); }

    /// Starts the level at `Current`; there is an occurrence.
    virtual void OnPlay(LifetimeRef lifetime, std::function<void()> onStartFail) = 0;

    /// Saves, then lets the activator replace an occurrence that is now complete.
    virtual void Save() {
        peers_.state.Save();
        this->Activator().TryUpdateLiveOp();
    }

    /// A level started for one occurrence may end after another has begun; its outcome is not booked on that one.
    bool IsOutcomeOfAnotherOccurrence() const {
        const IPlayManager* manager = peers_.play.Manager();
        return manager != nullptr && manager->CurrentId() != Progress().id;
    }

    /// Counted from 1; the last level stays the level once all are won.
    int NextLevel() const { return std::min(Progress().current + 1, Provider::kLevelsCount); }

    /// Hands the model's board at `Current` to `start`, or calls `onStartFail` when the model lists none there.
    template <class Start>
    void StartCurrentBoard(LifetimeRef lifetime, const std::function<void()>& onStartFail, const Start& start) {
        if (auto board = CurrentBoard(this->Manager().Entity().Model().boards)) {
            start(std::move(board));
        } else if (onStartFail && lifetime.Alive()) {
            onStartFail();
        }
    }

private:
    /// The level at `Current` of the model's list, which holds board ids; null, and logged, when there is none.
    std::shared_ptr<Board> CurrentBoard(const std::vector<int>& boards) {
        const int current = Progress().current;
        std::shared_ptr<Board> board;
        if (current >= 0 && current < static_cast<int>(boards.size()))
            board = peers_.boards.GetBoardById(boards[current]);
        if (!board) {
            Log::Error(fmt::format("The live op '{}' has no board for its level {}",
                                   this->Manager().Entity().Model().Name(), current + 1));
        }
        return board;
    }

protected:
    const LiveOpsPeers& peers_;

private:
    void EntityChanged(const LiveOpEntity<T>& entity) {
        if (entity.IsEmpty() || entity.IsActiveIn(Progress())) return;
        progressProvider_.Begin(entity.Model().Id(), entity.duration.startTime);
    }

    Provider& progressProvider_;
    Lifetime lifetime_;
};

}  // namespace Vantor
