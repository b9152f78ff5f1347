#pragma once

#include <type_traits>

#include "app/liveops/activator.h"
#include "app/liveops/contracts/i_reward_rush_tutorial_service.h"

namespace Vantor {

/// Chooses the occurrence of an event played level by level. The candidates wait for the reward-rush tutorial:
/// while it blocks, the reward rush offers the tutorial's own occurrence (once it has started) and the other two
/// offer nothing.
///
/// The candidate list is taken again at every completed update run, so that it follows newly installed settings,
/// and whenever the tutorial starts or ends.
template <class T, class Progress>
class BoardEventActivator final : public LiveOpActivator<T> {
public:
    static constexpr bool kOffersTutorial = std::is_same_v<T, RewardRushModel>;

    /// Where the event keeps its progress, and where the settings list its models.
    struct Kind {
        Progress GameState::* progress;
        Table<T> Settings::* models;
    };

    BoardEventActivator(const LiveOpsPeers& peers, ILiveOpManager<T>& manager, LiveOpEntityFactory<T> entityFactory,
                        Kind kind)
        : LiveOpActivator<T>(peers, manager, std::move(entityFactory)),
          progress_(kind.progress),
          models_(kind.models),
          lifetime_(peers.lifetime) {
        IRewardRushTutorialService& tutorial = peers.rewardRushTutorial;
        const auto onTutorial = [this] { SetLiveOps(!kOffersTutorial); };
        tutorial.OnEventEnded().Subscribe(lifetime_, onTutorial);
        tutorial.OnEventStarted().Subscribe(lifetime_, onTutorial);
        if (tutorial.IsInitialized()) {
            SetLiveOps(!kOffersTutorial);
        } else {
            tutorial.OnInitialized().Subscribe(lifetime_, onTutorial);
        }
    }

    /// Takes the candidates afresh. The reward rush leaves the new choice to the step that started the tutorial.
    void SetLiveOps(bool reevaluate) {
        IRewardRushTutorialService& tutorial = this->peers_.rewardRushTutorial;
        liveOps_.clear();
        // Before the first content there is nothing to offer; the first completed run takes the lists.
        if (tutorial.IsInitialized() && this->peers_.settings.ContentSet()) {
            const Settings& content = this->peers_.settings.Content();
            const bool blocked = tutorial.ShouldBlockRewardRushes();
            if (!blocked) {
                liveOps_ = RowsOf(content.*models_);
                // The tutorial's model stays among the rushes for its window, but runs only while it blocks the
                // others: offered afterwards it would take over the stored progress, and with it the record that
                // the week's rush has been completed and paid.
                if constexpr (kOffersTutorial) {
                    if (const auto& own = content.rewardRushTutorial) {
                        std::erase_if(liveOps_, [&own](const auto& model) { return model->id == own->id; });
                    }
                }
            } else if constexpr (kOffersTutorial) {
                liveOps_ = tutorial.PrepareTutorial();
            }
        }
        if (reevaluate) this->TryUpdateLiveOp();
    }

protected:
    int CurrentId() const override { return Stored().id; }
    std::vector<std::shared_ptr<T>> LiveOps() const override { return liveOps_; }

    void UpdatePolicies(std::vector<ActivatorPolicy<T>>& policies) override {
        policies.push_back(ProgressPolicy<T>([this]() -> const LiveOpsProgress& { return Stored(); }));
    }

    void PrepareCandidates() override { SetLiveOps(false); }

private:
    const Progress& Stored() const { return this->peers_.state.GameState().*progress_; }

    Progress GameState::* progress_;
    Table<T> Settings::* models_;
    std::vector<std::shared_ptr<T>> liveOps_;
    Lifetime lifetime_;
};

using RewardRushActivator = BoardEventActivator<RewardRushModel, RewardRushProgress>;
using RewardRushExtendedActivator = BoardEventActivator<RewardRushExtendedModel, RewardRushExtendedProgress>;
using TropicalAdventureActivator = BoardEventActivator<TropicalAdventureModel, TropicalAdventureProgress>;

}  // namespace Vantor
