/*
 * Plays the level-by-level events and pays out their packs. OnPlay passes a board on through
 * StartCurrentBoard; the level's outcome then changes the stored progress, and Shown later reads
 * the mark, moves the count or grants a pack, and clears the mark so that one outcome is not
 * settled twice. The two reward rushes need a running occurrence to pay, while the tropical
 * adventure finds its model by id in the settings. Granted items go to the reward service and are
 * reported as well.
 */
#include "app/liveops/board_events/board_events.h"

#include "app/liveops/contracts/i_churn_return_service.h"
#include "app/liveops/reports.h"
#include "app/play/contracts/i_reward_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

// --- Reward rush

int RewardRush::Level() const {
    return NextLevel();
}

void RewardRush::OnPlay(LifetimeRef lifetime, std::function<void()> onStartFail) {
    StartCurrentBoard(lifetime, onStartFail,
                      [this](std::shared_ptr<Board> board) { peers_.play.StartRewardRushGame(board); });
}

void RewardRush::Lose() {
    // A rejected loss leaves the mark as it is; with Lost set, the next Shown would send the count
    // back to 0.
    if (!IsOutcomeOfAnotherOccurrence()) Progress().state = RewardRushState::Lost;
}

// A loss returns the count to 0, while a win grants something only at 5. A win that brings the
// count to 2 just has its mark cleared and saved.
void RewardRush::Shown() {
    RewardRushProgress& progress = Progress();
    if (progress.state == RewardRushState::Lost) {
        ProgressProvider().LoseLevel();
    } else if (progress.state == RewardRushState::Won && progress.current == RewardRushProgressProvider::kLevelsCount) {
        Complete(progress);
    }
    if (progress.state != RewardRushState::Completed) Save();
}

void RewardRush::Save() {
    Progress().state = RewardRushState::Default;
    ProgressedLiveOp::Save();
}

// Without an occurrence (it ended during the last level) nothing is granted, and the progress stays unfinished.
void RewardRush::Complete(RewardRushProgress& progress) {
    const LiveOpEntity<RewardRushModel> entity = Manager().Entity();
    if (entity.IsEmpty()) return;
    const std::vector<Reward> rewards = entity.Model().PackRewards();
    if (auto* analytics = LiveOpReports::TempEvents(peers_)) analytics->RewardRush().GrantPrize(rewards);
    progress.current = 0;
    progress.state = RewardRushState::Completed;
    peers_.rewards.AddItems(rewards);
    LiveOpReports::AddItems(peers_, rewards, "reward_rush");
    // Count, state and items have all changed by now, so one save holds them together. The class's
    // own Save is avoided because it would turn Completed back into Default.
    peers_.state.Save();
    // Comes after the save, so the update can work from the finished progress.
    Activator().TryUpdateLiveOp();
    LiveOpReports::RewardRushFinished(peers_);
}

// --- Extended reward rush

int RewardRushExtended::Level() const {
    return NextLevel();
}

void RewardRushExtended::OnPlay(LifetimeRef lifetime, std::function<void()> onStartFail) {
    StartCurrentBoard(lifetime, onStartFail,
                      [this](std::shared_ptr<Board> board) { peers_.play.StartRewardRushExtendedGame(board); });
}

void RewardRushExtended::Lose() {
    if (!IsOutcomeOfAnotherOccurrence()) Progress().state = RewardRushExtendedState::Lost;
}

void RewardRushExtended::Shown() {
    RewardRushExtendedProgress& progress = Progress();
    ExtendedProgressProvider& provider = ProgressProvider();
    if (progress.state == RewardRushExtendedState::Won) {
        // The win has already raised the count, so a stage is over when the count stands on the
        // first level of the next one. At 3, Stage() is 1 and CurrentInStage() is 0, so pack 0 is
        // granted; at 8 it is pack 1. The range is checked first because CurrentInStage throws
        // outside it.
        if (progress.current == ExtendedProgressProvider::kLevelsCount) {
            Complete(progress);
        } else if (!provider.CurrentOutsideOfRange() && !provider.InFirstStage() && provider.CurrentInStage() == 0) {
            CompleteStage(provider.Stage() - 1);
        }
    } else if (progress.state == RewardRushExtendedState::Lost) {
        // From 6, in stage 1, this goes back to 3. Standing on 3 after a loss grants nothing, as
        // only a Won mark leads to the packs.
        provider.LoseLevel();
    }
    if (progress.state != RewardRushExtendedState::Completed) progress.state = RewardRushExtendedState::Default;
    // Saves a finished event too, since Complete does not save by itself.
    Save();
}

// `Current` stays at 15.
void RewardRushExtended::Complete(RewardRushExtendedProgress& progress) {
    if (Manager().Entity().IsEmpty()) return;
    GrantRewards(ExtendedProgressProvider::LastStage());
    progress.state = RewardRushExtendedState::Completed;
    LiveOpReports::RewardRushFinished(peers_);
}

void RewardRushExtended::CompleteStage(int stage) {
    // Without an occurrence the stage passes unpaid, and Shown still clears the mark, so the pack
    // is not granted later.
    if (!Manager().Entity().IsEmpty()) GrantRewards(stage);
}

// `Shown` saves next.
void RewardRushExtended::GrantRewards(int stage) {
    // Reads the model unchecked, so callers must first make sure that the entity is not empty.
    const std::vector<Reward> rewards = Manager().Entity().Model().StageRewards(stage);
    peers_.rewards.AddItems(rewards);
    LiveOpReports::AddItems(peers_, rewards, "extended_reward_rush");
    if (auto* analytics = LiveOpReports::TempEvents(peers_)) analytics->RewardRushExtended().GrantPrize(rewards, stage);
}

// --- Tropical adventure

std::vector<Reward> TropicalAdventureReward::Get(int id, int level) const {
    // Looked up in the settings rather than in the running occurrence, so a pack can be found
    // after the occurrence has ended.
    const auto model = FindById(peers_.settings.Content().eventMiniEpisode, id);
    if (!model) return {};
    switch (level) {
        case 3: return model->StageRewards(1);
        case 6: return model->StageRewards(2);
        case TropicalAdventureProgressProvider::kLevelsCount: return model->StageRewards(0);
        default: return {};
    }
}

void TropicalAdventureReward::Award(int id, int level) {
    const std::vector<Reward> rewards = Get(id, level);
    if (rewards.empty()) return;
    peers_.rewards.AddItems(rewards);
    LiveOpReports::AddItems(peers_, rewards, "tropical_adventure");
    if (auto* analytics = LiveOpReports::TempEvents(peers_)) analytics->TropicalAdventure().GrantPrize(rewards, level);
    peers_.state.Save();
}

int TropicalAdventure::Level() const {
    return NextLevel();
}

void TropicalAdventure::OnPlay(LifetimeRef lifetime, std::function<void()> onStartFail) {
    StartCurrentBoard(lifetime, onStartFail, [this](std::shared_ptr<Board> board) {
        // Set before the board goes out, so that listeners opening the level find the mode already
        // decided.
        peers_.churn->SetMode(false);
        onShowLevelStart_.Invoke(std::move(board));
    });
}

void TropicalAdventure::Lose() {
    if (!IsOutcomeOfAnotherOccurrence()) ProgressProvider().Lose();
}

void TropicalAdventure::Shown() {
    TropicalAdventureProgress& progress = Progress();
    if (progress.state == TropicalAdventureState::Won) {
        // Must come before Complete, which sets the count to 0: at 9 this finds the main pack, at
        // 0 it would find none.
        reward_.Award(progress.id, progress.current);
        if (progress.current == TropicalAdventureProgressProvider::kLevelsCount) Complete(progress);
    }
    if (progress.state != TropicalAdventureState::Completed) {
        progress.state = TropicalAdventureState::Default;
        Save();
    }
}

// Marked complete also when the occurrence ended during the last level, so a later row of the same id does not
// resume with no level left; and saved here, so the main prize is never granted again after a restart.
void TropicalAdventure::Complete(TropicalAdventureProgress& progress) {
    progress.current = 0;
    progress.state = TropicalAdventureState::Completed;
    Save();
}

}  // namespace Vantor
