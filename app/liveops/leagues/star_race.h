#pragma once

#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/reward.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/i_star_race.h"
#include "app/liveops/contracts/i_star_race_service.h"
#include "app/liveops/live_op.h"
#include "app/liveops/model/live_ops_progress.h"

namespace Vantor {

struct LiveOpsPeers;
class StarRace;

/// Takes the player from the first stars to a seat in the league.
class StarRaceQualifier final : public IStarRaceQualifier {
public:
    StarRaceQualifier(const LiveOpsPeers& peers, StarRace& race) : peers_(peers), race_(race) {}

    bool IsQualified() const override;
    bool HasMetRequirements() const;
    bool IsQualificationPossible() const override { return !IsQualified() && HasMetRequirements(); }
    /// The caller hands out the qualification prize.
    void Qualify() override;

    void ShowSetName(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFail) override;
    /// Posts the stars as the player's first score, then fetches the bucket. Accepted before `Qualify` too.
    void Join(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFail);
    bool IsJoining() const override { return isJoining_; }
    Event<>& OnJoiningResolved() override { return onJoiningResolved_; }

private:
    void ShowThrobber();
    void HideThrobber();

    const LiveOpsPeers& peers_;
    StarRace& race_;
    bool isJoining_ = false;
    Event<> onJoiningResolved_;
};

/// While an occurrence runs, the stars of won levels add up; enough of them qualify the player for the league, where
/// each further gain is posted as the player's score.
class StarRace final : public LiveOp<IStarRace, StarRaceModel> {
public:
    static constexpr double kCooldownDurationInSeconds = 30.0;

    StarRace(const LiveOpsPeers& peers, ILiveOpActivator& activator, ILiveOpManager<StarRaceModel>& manager);

    IStarRaceQualifier& Qualifier() override { return qualifier_; }
    StarRaceQualifier& Qualification() { return qualifier_; }
    /// Read from the game state at each call, since a sign-in replaces it.
    StarRaceProgress& Progress() const;

    void GainStars(int stars) override;
    int GainedStars() const override { return gainedStars_; }
    void ResetGainedStars() override { gainedStars_ = 0; }
    void PostScore() override;
    /// A fetch within 30 seconds of a successful one answers at once, from what was kept.
    void GetPlayers(LifetimeRef lifetime, std::function<void()> onSuccess, std::function<void()> onFailure) override;
    Event<>& OnPlayersBucketRefresh() override { return onPlayersBucketRefresh_; }
    LiveOpEntity<StarRaceModel> GetLastEntity() const override;

private:
    void OnEntityChanged(const LiveOpEntity<StarRaceModel>& entity);
    bool IsUnderCooldown() const;

    const LiveOpsPeers& peers_;
    StarRaceQualifier qualifier_{peers_, *this};
    int gainedStars_ = 0;
    double cooldownEnd_ = 0;  // real seconds since the start; not saved
    Event<> onPlayersBucketRefresh_;
    Lifetime life_;
};

/// Shows the player's final place once a race the player competed in has ended, and pays that place's prize when the
/// result is closed. Registered as an entrance action of the map.
class StarRaceResultPresenter final : public IStarRaceResultPresenter {
public:
    StarRaceResultPresenter(const LiveOpsPeers& peers, StarRace& race, IStarRaceService& seasons);

    bool ShowResult(const LeagueSeasonData& seasonData, const LeaguePlayersList& playersList) override;
    /// The result popup has closed: the race is completed, the prize paid and the next season awaited.
    void OnClose();

    /// The prize of a 1-based position in the season's list; an empty pack, with a warning, beyond it.
    std::vector<Reward> GetRewardsByPosition(int position) const;

private:
    bool ShowResultIfPossible();

    const LiveOpsPeers& peers_;
    StarRace& race_;
    IStarRaceService& seasons_;
    std::vector<Reward> rewards_;
    LeagueSeasonData seasonData_;
    Lifetime life_;
};

}  // namespace Vantor
