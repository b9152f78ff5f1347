/*
 * Models timed events that are permanently absent: entities are blank, rewards are empty, and
 * requests with a failure callback fail before they return. A template supplies the activator and
 * manager that the events have in common, a second one adds level progress, and the concrete
 * events add their own parts on top. EmptyLiveOpsService owns one object of each and hands out
 * references to them. The Event members exist so that callers have something to subscribe to;
 * nothing here raises them.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "tests/app/support/absent/answer.h"

namespace Vantor {

// Stand-ins for timed events that never run. Each is its own collaborators, as none of those has anything to keep.

template <class Interface, class Model>
class EmptyLiveOp : public Interface, private ILiveOpActivator {
public:
    // The object is its own activator through a private base, so callers get that interface from
    // here alone.
    ILiveOpActivator& Activator() override { return *this; }
    ILiveOpManager<Model>& Manager() override { return manager_; }

private:
    // Keeps no entity: each read builds a fresh blank one, so what goes into SetEntity cannot be
    // read back and raises no change event.
    struct EmptyManager : ILiveOpManager<Model> {
        LiveOpEntity<Model> Entity() const override { return {}; }
        LiveOpEntity<Model> LastEntity() const override { return {}; }
        void SetEntity(LiveOpEntity<Model>) override {}
        Event<const LiveOpEntity<Model>&>& OnBeforeChanged() override { return never; }
        Event<const LiveOpEntity<Model>&>& OnChanged() override { return never; }
        Event<const LiveOpEntity<Model>&>& OnExpired() override { return never; }

        // Shared by the three accessors above, which works because nothing here raises it. A test
        // that invoked it through one accessor would also reach the subscribers of the other two.
        Event<const LiveOpEntity<Model>&> never;
    };

    void TryUpdateLiveOp() override {}

    EmptyManager manager_;
};

// Used as it is for both reward rush events, whose interfaces need nothing beyond these overrides.
// A new pure virtual function in either interface would make this class abstract for that event,
// and EmptyLiveOpsService would stop compiling.
template <class Interface, class Model>
class EmptyProgressedLiveOp : public EmptyLiveOp<Interface, Model>, private IEventProgressProvider {
public:
    int Id() const override { return 0; }
    // The level is 1 while the id, current progress and stage are 0. Win and Lose leave all of
    // them unchanged.
    int Level() const override { return 1; }
    IEventProgressProvider& ProgressProvider() override { return *this; }
    // Play never starts a level. The failure callback runs inside this call, so the caller must be
    // ready for it before Play returns.
    void Play(LifetimeRef lifetime, std::function<void()> onStartFail) override { AnswerNow(lifetime, onStartFail); }
    void Win() override {}
    void Lose() override {}
    void Shown() override {}

private:
    int Current() const override { return 0; }
    int Stage() const override { return 0; }
    Event<int>& OnProgressChanged() override { return onProgressChanged_; }

    Event<int> onProgressChanged_;
};

class EmptyTropicalAdventure : public EmptyProgressedLiveOp<ITropicalAdventure, TropicalAdventureModel> {
public:
    Event<std::shared_ptr<Board>>& OnShowLevelStart() override { return onShowLevelStart_; }
    // The list is empty for whatever pair of numbers is passed, so callers must not index into it.
    std::vector<Reward> StageRewards(int, int) const override { return {}; }

private:
    Event<std::shared_ptr<Board>> onShowLevelStart_;
};

// Acts as its own task manager, progress manager and hat provider through private bases, so code
// that asks for one of these gets this same object back.
class EmptyProgressEvent : public EmptyLiveOp<IProgressEvent, ProgressEventKestrelModel>,
                           private IProgressEventTaskManager,
                           private IProgressEventProgressManager,
                           private IProgressEventHatsProvider {
public:
    IProgressEventTaskManager& TaskManager() override { return *this; }
    IProgressEventProgressManager& ProgressManager() override { return *this; }
    IProgressEventHatsProvider& HatsProvider() override { return *this; }
    std::int64_t TimeLeft() const override { return 0; }
    bool CanMakeProgress(IGame&) const override { return false; }
    std::vector<Reward> CurrentProgressEventStepRewards() const override { return {}; }
    void SetStateToInProgress() override {}
    void Complete() override {}

private:
    // There is no task, so callers have to check for null before they use the result.
    IProgressEventTask* Task() override { return nullptr; }
    Event<IProgressEventTask&>& OnTaskStarted() override { return onTaskStarted_; }
    // Hands out a reference that can be written through. Changes a caller makes to it last as long
    // as this object, although the other answers of the class do not depend on them.
    ProgressEventProgress& Progress() override { return progress_; }
    std::vector<ProgressEventHatReskin> ProcessHatReskinsToUse(const ProgressEventConfig&) override { return {}; }
    // True fits the empty list above: with no reskins, there is none that could be invalid.
    bool AllReskinsAreValid() const override { return true; }

    ProgressEventProgress progress_;  ///< blank, whatever the saved state holds
    Event<IProgressEventTask&> onTaskStarted_;
};

class EmptyWinStreakEvent : public EmptyLiveOp<IWinStreakEvent, WinStreakEventKestrelModel>,
                            private IWinStreakEventProgressManager,
                            private IWinStreakEventService {
public:
    IWinStreakEventProgressManager& ProgressManager() override { return *this; }
    IWinStreakEventService& Service() override { return *this; }
    std::int64_t TimeLeft() const override { return 0; }
    // Spells out the same zero that TimeLeft gives, so the text and the number agree.
    std::string TimeLeftHumanized() const override { return "0"; }
    std::vector<WinStreakTier> Tiers() const override { return {}; }

private:
    WinStreakEventProgress& Progress() override { return progress_; }
    // Tier and streak are constants and are not read from progress_. After SetCurrentStreak(3),
    // GetCurrentStreak still gives 0, and writes made through Progress do not change either of
    // them.
    int GetCurrentTier() const override { return 0; }
    int GetCurrentStreak() const override { return 0; }
    void SetCurrentStreak(int) override {}
    void ResetEntireWinStreakProfileState() override {}

    // With the event inactive, the questions about boards, game types, pauses and rewards are all
    // answered with false, so win streak handling that depends on them stays out of the way.
    bool IsEventActive() const override { return false; }
    bool IsWinStreakGameType(GameType) const override { return false; }
    bool IsWinStreakBoard(const Board&) const override { return false; }
    bool IsWinStreakPausedByTutor(const Board&, GameType) const override { return false; }
    bool IsWinStreakPausedByWon(const Board&, GameType) const override { return false; }
    bool IsOnWinStreakLevel() const override { return false; }
    void RestartState() override {}
    // Stays false even after the setter below is called with true.
    bool AutoOpenOnTierIncrease() const override { return false; }
    void SetAutoOpenOnTierIncrease(bool) override {}
    bool IsWinStreakRewardNeeded() const override { return false; }
    std::vector<Reward> GetCurrentTierRewards() const override { return {}; }
    int ConvertTierToDogElementsIndex(int) const override { return 0; }

    WinStreakEventProgress progress_;  ///< blank, whatever the saved state holds
};

class EmptyStarRace : public EmptyLiveOp<IStarRace, StarRaceModel>, private IStarRaceQualifier {
public:
    IStarRaceQualifier& Qualifier() override { return *this; }
    // Stars are dropped and not counted: after GainStars(5), GainedStars is still 0.
    void GainStars(int) override {}
    int GainedStars() const override { return 0; }
    void ResetGainedStars() override {}
    void PostScore() override {}
    // The success callback is left unnamed because it is never called. The failure callback runs
    // before this returns, and is skipped if the lifetime has ended.
    void GetPlayers(LifetimeRef lifetime, std::function<void()>, std::function<void()> onFailure) override {
        AnswerNow(lifetime, onFailure);
    }
    Event<>& OnPlayersBucketRefresh() override { return onPlayersBucketRefresh_; }
    LiveOpEntity<StarRaceModel> GetLastEntity() const override { return {}; }

private:
    bool IsQualified() const override { return false; }
    bool IsQualificationPossible() const override { return false; }
    void Qualify() override {}
    // Fails within the call itself, unlike the set-name popup of EmptyLiveOpsPopups, which answers
    // a frame later.
    void ShowSetName(LifetimeRef lifetime, std::function<void()>, std::function<void()> onFail) override {
        AnswerNow(lifetime, onFail);
    }
    // No join is ever in progress, so there is none for OnJoiningResolved to announce.
    bool IsJoining() const override { return false; }
    Event<>& OnJoiningResolved() override { return onJoiningResolved_; }

    Event<> onPlayersBucketRefresh_;
    Event<> onJoiningResolved_;
};

class EmptyLiveOpsService : public ILiveOpsService {
public:
    // Repeated calls return the same member, so a subscription made through one call is still
    // there on the next. The references must not outlive this service.
    IRewardRush& RewardRush() override { return rewardRush_; }
    IRewardRushExtended& RewardRushExtended() override { return rewardRushExtended_; }
    ITropicalAdventure& TropicalAdventure() override { return tropicalAdventure_; }
    IProgressEvent& ProgressEvent() override { return progressEvent_; }
    IWinStreakEvent& WinStreakEvent() override { return winStreakEvent_; }
    IStarRace& StarRace() override { return starRace_; }
    IStarRaceResultPresenter& StarRaceResultPresenter() override { return presenter_; }

private:
    /// There is never a result to show.
    struct NoResult final : IStarRaceResultPresenter {
        // False tells the caller that no result was put on screen.
        bool ShowResult(const LeagueSeasonData&, const LeaguePlayersList&) override { return false; }
    };

    EmptyProgressedLiveOp<IRewardRush, RewardRushModel> rewardRush_;
    EmptyProgressedLiveOp<IRewardRushExtended, RewardRushExtendedModel> rewardRushExtended_;
    EmptyTropicalAdventure tropicalAdventure_;
    EmptyProgressEvent progressEvent_;
    EmptyWinStreakEvent winStreakEvent_;
    EmptyStarRace starRace_;
    NoResult presenter_;
};

}  // namespace Vantor
