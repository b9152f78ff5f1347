/*
 * Declares the tasks behind a progress event's steps and the verifiers that judge and count a game
 * for them. ProgressEventTaskProvider holds the task objects by type; ProgressEventTaskManager
 * fetches one with Get and hands it the step in Start, and ProgressEvent has it disposed before
 * the next start. EventTask keeps the running state, while its subclasses add the texts, the icon
 * and, through CreateVerifiers, the conditions. Since a task object is used again for later steps,
 * whatever belongs to one step must be replaced when another begins.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "gameplay/level/board.h"
#include "gameplay/level/enums.h"

namespace Vantor {

struct LiveOpsPeers;
class ProgressEventHatsProvider;

/// One condition on a won game, and how much the game counts towards a task.
class IEventVerifier {
public:
    // Verifiers are deleted through pointers to this base, so the destructor has to be virtual.
    virtual ~IEventVerifier() = default;

    // Both hooks do nothing by default, so a verifier that keeps no state about the game need not
    // override them.
    virtual void OnBoardStared(const Board& /*board*/) {}
    virtual void OnGameEnded() {}
    virtual bool Verify(int boardPosition) const = 0;
    virtual int GetProgress(IGame& game) const = 0;
};

using Verifiers = std::vector<std::unique_ptr<IEventVerifier>>;

/// Makes the verifiers from which the tasks are assembled; each call gives a new one.
class VerifiersProvider {
public:
    // Keeps a reference, so `peers` must outlive this object.
    explicit VerifiersProvider(const LiveOpsPeers& peers) : peers_(peers) {}

    /// The player's newest level; it counts `progress`.
    std::unique_ptr<IEventVerifier> GetLastLevel(int progress) const;
    std::unique_ptr<IEventVerifier> GetMatchColorCars(FieldColor color) const;
    std::unique_ptr<IEventVerifier> GetStarsCounter() const;
    std::unique_ptr<IEventVerifier> GetFirstTryLevelWon() const;
    std::unique_ptr<IEventVerifier> GetReleasedCars() const;
    /// A map level, or a game of that type.
    std::unique_ptr<IEventVerifier> GetGameTypeVerifier(GameType type) const;
    std::unique_ptr<IEventVerifier> GetCollectedHats() const;
    std::unique_ptr<IEventVerifier> GetCollectedObjects() const;

private:
    const LiveOpsPeers& peers_;
};

// Only declared here: progress_event.h, which defines it, includes this header, so including it
// back would make a circle.
class ProgressEventProgressManager;

/// Counts the won games towards the requirement of one step. One object serves every step of its type, started
/// anew for each.
class EventTask : public IProgressEventTask {
public:
    using CompletionHandler = std::function<void(const ProgressEventEconomy&)>;

    // Both references are kept, so `peers` and `verifiers` must outlive the task. The step comes
    // later, with Start; a fresh task has none.
    EventTask(const LiveOpsPeers& peers, const VerifiersProvider& verifiers, EventTaskType type)
        : peers_(peers), verifiers_(verifiers), type_(type) {}

    EventTaskType Type() const override { return type_; }
    // Zero while there is no step, so a caller that divides by the requirement must allow for
    // that.
    int Requirement() const override { return step_ ? step_->TaskRequirement() : 0; }
    std::vector<Reward> Rewards() const { return step_ ? step_->Rewards() : std::vector<Reward>{}; }
    // Empty unless a subclass has a prefab to show; of the tasks below only CollectHats overrides
    // it.
    std::string Prefab() const override { return {}; }

    /// Listens to games until the step's requirement is met, or `Dispose`.
    void Start(const ProgressEventEconomy& step, ProgressEventProgressManager& progressManager,
               CompletionHandler onComplete);
    void Finish() override;
    // Reached through ProgressEventTaskManager::Destroy. The object stays in the provider
    // afterwards and can be started again, so this is not the end of its life.
    void Dispose();

    /// Never less during one game than it has been.
    int GetLevelProgress(IGame& game) const override;
    // ProgressEvent::CanMakeProgress asks this first, and then also wants GetLevelProgress to be
    // above zero.
    bool CanMakeProgress(int boardPosition, GameType gameType) const override;

protected:
    // Must not be called from EventTask's constructor: the subclass, with fields such as the
    // colour, does not exist yet at that point.
    virtual Verifiers CreateVerifiers() const = 0;
    /// Endless levels while they are switched on, else map levels.
    GameType PlayedType() const;
    const VerifiersProvider& Make() const { return verifiers_; }
    const std::optional<ProgressEventEconomy>& Step() const { return step_; }

private:
    void OnGameStart(IGame& game);
    void OnGameSettle(GameResult result);

    const LiveOpsPeers& peers_;
    const VerifiersProvider& verifiers_;
    EventTaskType type_;
    Verifiers verifierList_;
    CompletionHandler onComplete_;
    std::optional<ProgressEventEconomy> step_;
    // A pointer rather than a reference because it arrives with Start; null until then.
    ProgressEventProgressManager* progressManager_ = nullptr;
    // Mutable so that const methods such as GetLevelProgress can write it.
    mutable int progressCache_ = 0;
    // Declared last and so destroyed first, while the handler and the verifiers above still exist.
    std::optional<Lifetime> listening_;
};

class WinLevels final : public EventTask {
public:
    WinLevels(const LiveOpsPeers& peers, const VerifiersProvider& verifiers)
        : EventTask(peers, verifiers, EventTaskType::WinLevels) {}
    std::string Name() const override { return "ProgressEvent_Task_WinLevel_Description"; }
    std::string Icon() const override { return "ProgressEventTaskIcons/PETaskIcon_WinLevels"; }

private:
    Verifiers CreateVerifiers() const override;
};

class WinLevelsFirstTry final : public EventTask {
public:
    WinLevelsFirstTry(const LiveOpsPeers& peers, const VerifiersProvider& verifiers)
        : EventTask(peers, verifiers, EventTaskType::WinLevelsFirstTry) {}
    std::string Name() const override { return "ProgressEvent_Task_WinLevelsFirstTry_Description"; }
    std::string Icon() const override { return "ProgressEventTaskIcons/PETaskIcon_WinLevelsFirstTry"; }

private:
    Verifiers CreateVerifiers() const override;
};

class GetStars final : public EventTask {
public:
    GetStars(const LiveOpsPeers& peers, const VerifiersProvider& verifiers)
        : EventTask(peers, verifiers, EventTaskType::GetStars) {}
    std::string Name() const override { return "ProgressEvent_Task_CollectStars_Description"; }
    std::string Icon() const override { return "ProgressEventTaskIcons/PETaskIcon_GetStars"; }

private:
    Verifiers CreateVerifiers() const override;
};

class FreeCars final : public EventTask {
public:
    FreeCars(const LiveOpsPeers& peers, const VerifiersProvider& verifiers)
        : EventTask(peers, verifiers, EventTaskType::FreeCars) {}
    std::string Name() const override { return "ProgressEvent_Task_FreeCars_Description"; }
    std::string Icon() const override { return "ProgressEventTaskIcons/PETaskIcon_FreeCars"; }

private:
    Verifiers CreateVerifiers() const override;
};

class MakeColorMatches final : public EventTask {
public:
    // The type is a parameter here, unlike in the sibling classes, so that one class can serve
    // several task types, each with its own colour.
    MakeColorMatches(const LiveOpsPeers& peers, const VerifiersProvider& verifiers, EventTaskType type,
                     FieldColor color)
        : EventTask(peers, verifiers, type), color_(color) {}
    std::string Name() const override;
    std::string Icon() const override;

private:
    Verifiers CreateVerifiers() const override;

    FieldColor color_;
};

class CollectHats final : public EventTask {
public:
    // `hats` is kept by reference and must outlive the task; ProgressEvent declares its hats
    // provider before its task provider for this.
    CollectHats(const LiveOpsPeers& peers, const VerifiersProvider& verifiers, const ProgressEventHatsProvider& hats)
        : EventTask(peers, verifiers, EventTaskType::CollectHats), hats_(hats) {}
    /// These three are the step's hat's, or the default hat's.
    std::string Name() const override;
    std::string Icon() const override;
    std::string Prefab() const override;

private:
    Verifiers CreateVerifiers() const override;
    ProgressEventHatReskin Hat() const;

    const ProgressEventHatsProvider& hats_;
};

class CollectObjects final : public EventTask {
public:
    CollectObjects(const LiveOpsPeers& peers, const VerifiersProvider& verifiers)
        : EventTask(peers, verifiers, EventTaskType::CollectObjects) {}
    std::string Name() const override { return "ProgressEvent_Task_CollectObjects_Description"; }
    std::string Icon() const override { return "ProgressEventTaskIcons/PETaskIcon_CollectObjects"; }

private:
    Verifiers CreateVerifiers() const override;
};

/// One task object for each type, made once.
class ProgressEventTaskProvider {
public:
    ProgressEventTaskProvider(const LiveOpsPeers& peers, const ProgressEventHatsProvider& hats);

    // Every call for a type gives the same object, so two steps of one type share it. A type
    // without an entry makes `at` throw std::out_of_range.
    EventTask& Get(EventTaskType type) const { return *tasks_.at(type); }

private:
    // Declared before `tasks_`, so it is built earlier and destroyed later: a task keeps a
    // reference to its VerifiersProvider and would be left dangling by the opposite order.
    VerifiersProvider verifiers_;
    std::map<EventTaskType, std::unique_ptr<EventTask>> tasks_;
};

}  // namespace Vantor
