/*
 * Turns won games into progress on one step of a progress event. EventTask::Start builds a chain
 * of verifiers for the step and listens to the play service. When a won game settles, the chain
 * decides whether it counts, the sum of the verifiers' yields goes into the stored progress, and
 * Finish reports the step once its requirement is met. The task types differ mainly in the chain
 * they build. ProgressEventTaskProvider makes one task per type, and a task can be started again
 * for a later step, so Start has to replace what the earlier step left.
 */
#include "app/liveops/progress/event_tasks.h"

#include <algorithm>

#include "app/game/contracts/i_game.h"
#include "app/liveops/peers.h"
#include "app/liveops/progress/hats_provider.h"
#include "app/liveops/progress/progress_event.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/score/i_score_controller.h"

namespace Vantor {

namespace {

GameType PlayedGameType(const LiveOpsPeers& peers) {
    const IPlayManager* manager = peers.play.Manager();
    return manager != nullptr ? manager->GameType() : GameType::None;
}

bool IsCountedType(GameType type) {
    return type == GameType::RegularGame || type == GameType::EndlessLevels;
}

class LastLevel final : public IEventVerifier {
public:
    // The chain adds up what its verifiers yield, so progress is 1 where winning the level is
    // itself the goal and 0 where this only guards another counter.
    LastLevel(const LiveOpsPeers& peers, int progress) : peers_(peers), progress_(progress) {}
    bool Verify(int boardPosition) const override { return boardPosition == peers_.state.Level(); }
    int GetProgress(IGame&) const override { return progress_; }

private:
    const LiveOpsPeers& peers_;
    int progress_;
};

/// Keeps the games of the event modes out: their boards lie below position 1.
class GameTypeVerifier final : public IEventVerifier {
public:
    GameTypeVerifier(const LiveOpsPeers& peers, GameType type) : peers_(peers), type_(type) {}
    bool Verify(int boardPosition) const override {
        // Position 12 passes whatever is being played; position -2 passes only during a game of
        // type_. The null check matters for type None, which PlayedGameType also gives when there
        // is no manager.
        return boardPosition > 0 || (peers_.play.Manager() != nullptr && PlayedGameType(peers_) == type_);
    }
    int GetProgress(IGame&) const override { return 0; }

private:
    const LiveOpsPeers& peers_;
    GameType type_;
};

/// The level had never been played when this game began. A level begins by storing the score 0.
class FirstTry final : public IEventVerifier {
public:
    explicit FirstTry(const LiveOpsPeers& peers) : peers_(peers) {}
    // Has to run while the score is still negative. For level 5 with scores[4] at -1 the answer is
    // yes; once the level has stored its 0, Compute would say no.
    void OnBoardStared(const Board& board) override { remembered_ = Compute(board.position); }
    // The game has to settle before this, or Verify falls back to the scores as they stand by
    // then.
    void OnGameEnded() override { remembered_.reset(); }
    bool Verify(int boardPosition) const override { return remembered_.value_or(Compute(boardPosition)); }
    int GetProgress(IGame&) const override { return 1; }

private:
    /// A position without a stored score is no first try.
    bool Compute(int position) const {
        const std::vector<int>& scores = peers_.state.GameState().playerProgress.scores;
        return position >= 1 && position <= static_cast<int>(scores.size()) && scores[position - 1] < 0;
    }

    const LiveOpsPeers& peers_;
    std::optional<bool> remembered_;
};

class StarsCounter final : public IEventVerifier {
public:
    explicit StarsCounter(const LiveOpsPeers& peers) : peers_(peers) {}
    bool Verify(int boardPosition) const override {
        // A level with three stars has nothing left to add, so it is turned down unless it lies
        // beyond MaxLevel.
        return boardPosition >= 1 &&
               (peers_.scores->GetPlayerStarCount(boardPosition) < 3 || boardPosition > peers_.episodes->MaxLevel());
    }
    /// The stars that this win adds: the game settles before its score is stored.
    int GetProgress(IGame& game) const override {
        const GameType type = PlayedGameType(peers_);
        const int position = game.Position();
        // Endless games skip this test, and below they keep all their stars instead of the gain
        // over an earlier result.
        if (!Verify(position) && type != GameType::EndlessLevels) return 0;
        const int stars = peers_.scores->GetStarCount(position, game.Controller().ScoreController().RealScore());
        if (type == GameType::EndlessLevels) return stars;
        // Going from one star to three adds 2; a replay that falls from two to one adds 0, not -1.
        return std::max(0, stars - peers_.scores->GetPlayerStarCount(position));
    }

private:
    const LiveOpsPeers& peers_;
};

/// Counts what the game's history says; every game may.
class HistoryCounter : public IEventVerifier {
public:
    bool Verify(int) const override { return true; }
};

class MatchColorCars final : public HistoryCounter {
public:
    explicit MatchColorCars(FieldColor color) : color_(color) {}
    int GetProgress(IGame& game) const override { return game.History().GetCarsRemoved(color_); }

private:
    FieldColor color_;
};

struct ReleasedCars final : HistoryCounter {
    int GetProgress(IGame& game) const override { return game.History().ReleasedCars(); }
};

struct CollectHatsVerifier final : HistoryCounter {
    int GetProgress(IGame& game) const override { return game.History().CollectedHats(); }
};

struct CollectObjectsVerifier final : HistoryCounter {
    int GetProgress(IGame& game) const override { return game.History().CollectedCollectableObjects(); }
};

template <class... Made>
Verifiers Chain(Made... made) {
    // The verifiers arrive as unique_ptr, which cannot be moved out of an initializer list, so
    // they are pushed one by one in argument order.
    Verifiers verifiers;
    (verifiers.push_back(std::move(made)), ...);
    return verifiers;
}

}  // namespace

std::unique_ptr<IEventVerifier> VerifiersProvider::GetLastLevel(int progress) const {
    return std::make_unique<LastLevel>(peers_, progress);
}

std::unique_ptr<IEventVerifier> VerifiersProvider::GetMatchColorCars(FieldColor color) const {
    return std::make_unique<MatchColorCars>(color);
}

std::unique_ptr<IEventVerifier> VerifiersProvider::GetStarsCounter() const {
    return std::make_unique<StarsCounter>(peers_);
}

std::unique_ptr<IEventVerifier> VerifiersProvider::GetFirstTryLevelWon() const {
    return std::make_unique<FirstTry>(peers_);
}

std::unique_ptr<IEventVerifier> VerifiersProvider::GetReleasedCars() const {
    return std::make_unique<ReleasedCars>();
}

std::unique_ptr<IEventVerifier> VerifiersProvider::GetGameTypeVerifier(GameType type) const {
    return std::make_unique<GameTypeVerifier>(peers_, type);
}

std::unique_ptr<IEventVerifier> VerifiersProvider::GetCollectedHats() const {
    return std::make_unique<CollectHatsVerifier>();
}

std::unique_ptr<IEventVerifier> VerifiersProvider::GetCollectedObjects() const {
    return std::make_unique<CollectObjectsVerifier>();
}

void EventTask::Start(const ProgressEventEconomy& step, ProgressEventProgressManager& progressManager,
                      CompletionHandler onComplete) {
    // The step is kept as a copy, whereas the manager is kept by pointer and must outlive the
    // listening.
    step_ = step;
    progressManager_ = &progressManager;
    onComplete_ = std::move(onComplete);
    verifierList_ = CreateVerifiers();
    progressCache_ = 0;
    // Replacing the old lifetime ends subscriptions left from an earlier Start, so a game is not
    // counted twice.
    Lifetime& listening = listening_.emplace();
    IPlayService& play = peers_.play;
    play.OnGameSettle().Subscribe(listening, [this](GameResult result) { OnGameSettle(result); });
    play.OnStart().Subscribe(listening, [this](IGame& game) { OnGameStart(game); });
    play.OnGameEnd().Subscribe(listening, [this] {
        for (const auto& verifier : verifierList_) verifier->OnGameEnded();
    });
}

void EventTask::Finish() {
    // The handler may start this very object for the next step of the same type: keep what it needs.
    CompletionHandler onComplete = onComplete_;
    const ProgressEventEconomy step = *step_;
    // Comes before the handler: if that starts this object again, a later Dispose would cut off
    // the new subscriptions.
    Dispose();
    if (onComplete) onComplete(step);
}

// The step itself stays, so the hat task can still look up its name and icon afterwards.
void EventTask::Dispose() {
    listening_.reset();
    onComplete_ = nullptr;
}

int EventTask::GetLevelProgress(IGame& game) const {
    int sum = 0;
    for (const auto& verifier : verifierList_) sum += verifier->GetProgress(game);
    // Within a game the result never falls: sums of 4 and then 3 give 4 both times. Start and
    // OnGameStart set it back to 0.
    progressCache_ = std::max(progressCache_, sum);
    return progressCache_;
}

bool EventTask::CanMakeProgress(int boardPosition, GameType gameType) const {
    // Endless games pass without asking the chain, so there only the yields matter.
    if (gameType == GameType::EndlessLevels) return true;
    return std::all_of(verifierList_.begin(), verifierList_.end(),
                       [boardPosition](const auto& verifier) { return verifier->Verify(boardPosition); });
}

GameType EventTask::PlayedType() const {
    // Asked when Start builds the chain; the verifier made from it keeps that answer until the
    // next Start.
    return peers_.endless->IsActive() ? GameType::EndlessLevels : GameType::RegularGame;
}

void EventTask::OnGameStart(IGame& game) {
    // Cleared ahead of the type check, so no game inherits the result of the one before.
    progressCache_ = 0;
    if (!IsCountedType(PlayedGameType(peers_))) return;
    for (const auto& verifier : verifierList_) verifier->OnBoardStared(game.Board());
}

void EventTask::OnGameSettle(GameResult result) {
    const GameType type = PlayedGameType(peers_);
    if (result != GameResult::Won || !IsCountedType(type)) return;
    ProgressEventProgress& progress = progressManager_->Progress();
    // A step that has paid waits for its popup; a restart starts its task again.
    if (progress.state == ProgressEventState::TaskCompleted || progress.state == ProgressEventState::Completed) return;
    // The manager is not null here, since without one the type would be None and the method would
    // have returned above.
    const std::shared_ptr<IGame> game = peers_.play.Manager()->Game();
    if (game == nullptr) return;
    if (CanMakeProgress(game->Position(), type)) progress.current += GetLevelProgress(*game);
    // Tested even if this game added nothing. The count may overshoot: 8 plus 5 against a
    // requirement of 10 stands at 13, and the step ends.
    if (progress.current >= Requirement()) Finish();
}

Verifiers WinLevels::CreateVerifiers() const {
    // LastLevel yields the 1 and the other verifier 0, so each counted win adds one.
    return Chain(Make().GetLastLevel(1), Make().GetGameTypeVerifier(PlayedType()));
}

Verifiers WinLevelsFirstTry::CreateVerifiers() const {
    // FirstTry yields the 1 here; a 1 from LastLevel as well would count each win twice.
    return Chain(Make().GetLastLevel(0), Make().GetFirstTryLevelWon(), Make().GetGameTypeVerifier(PlayedType()));
}

Verifiers GetStars::CreateVerifiers() const {
    // There is no LastLevel in this chain, so stars gained by replaying older levels count too.
    return Chain(Make().GetGameTypeVerifier(PlayedType()), Make().GetStarsCounter());
}

Verifiers FreeCars::CreateVerifiers() const {
    return Chain(Make().GetLastLevel(0), Make().GetReleasedCars(), Make().GetGameTypeVerifier(PlayedType()));
}

std::string MakeColorMatches::Name() const {
    switch (color_) {
        case FieldColor::Green: return "ProgressEvent_Task_MakeMatchesGreen_Description";
        case FieldColor::Red: return "ProgressEvent_Task_MakeMatchesRed_Description";
        case FieldColor::Yellow: return "ProgressEvent_Task_MakeMatchesYellow_Description";
        default: return "Color not supported";
    }
}

std::string MakeColorMatches::Icon() const {
    // The enumerator's name is part of the path: Red ends in MatchCarsRed. Renaming an enumerator
    // changes the icon that is asked for.
    return "ProgressEventTaskIcons/PETaskIcon_MatchCars" + EnumName(color_);
}

Verifiers MakeColorMatches::CreateVerifiers() const {
    return Chain(Make().GetLastLevel(0), Make().GetMatchColorCars(color_), Make().GetGameTypeVerifier(PlayedType()));
}

ProgressEventHatReskin CollectHats::Hat() const {
    // Looked up on each call, so name, icon and prefab follow the step in hand.
    return hats_.GetHatReskin(Step() ? Step()->reskinID : std::string());
}

std::string CollectHats::Name() const {
    return Hat().descriptionLockit;
}

std::string CollectHats::Icon() const {
    return Hat().iconName;
}

std::string CollectHats::Prefab() const {
    return Hat().prefabName;
}

Verifiers CollectHats::CreateVerifiers() const {
    return Chain(Make().GetGameTypeVerifier(GameType::RegularGame), Make().GetLastLevel(0), Make().GetCollectedHats());
}

Verifiers CollectObjects::CreateVerifiers() const {
    return Chain(Make().GetGameTypeVerifier(GameType::RegularGame), Make().GetLastLevel(0),
                 Make().GetCollectedObjects());
}

ProgressEventTaskProvider::ProgressEventTaskProvider(const LiveOpsPeers& peers, const ProgressEventHatsProvider& hats)
    : verifiers_(peers) {
    const auto add = [this](std::unique_ptr<EventTask> task) {
        const EventTaskType type = task->Type();
        tasks_.emplace(type, std::move(task));
    };
    // Every kind in EventTaskType gets its task here. A new kind needs one too, or a step that
    // IsValid accepts would have no task to run it.
    add(std::make_unique<WinLevels>(peers, verifiers_));
    add(std::make_unique<WinLevelsFirstTry>(peers, verifiers_));
    add(std::make_unique<GetStars>(peers, verifiers_));
    add(std::make_unique<FreeCars>(peers, verifiers_));
    // One class serves three kinds, so the kind is passed in along with the colour.
    add(std::make_unique<MakeColorMatches>(peers, verifiers_, EventTaskType::MatchCarsRed, FieldColor::Red));
    add(std::make_unique<MakeColorMatches>(peers, verifiers_, EventTaskType::MatchCarsYellow, FieldColor::Yellow));
    add(std::make_unique<MakeColorMatches>(peers, verifiers_, EventTaskType::MatchCarsGreen, FieldColor::Green));
    add(std::make_unique<CollectHats>(peers, verifiers_, hats));
    add(std::make_unique<CollectObjects>(peers, verifiers_));
}

}  // namespace Vantor
