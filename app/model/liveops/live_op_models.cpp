/*
 * Holds the live op models' behaviour that goes beyond plain data: stage rewards, background
 * lookup and the link between events and the shared contest rewards table.
 */
#include "app/model/liveops/live_op_models.h"

#include <stdexcept>

#include "app/model/content/settings.h"

namespace Vantor {

// The default for models without such a config; calling it on one of them is a logic error.
void LiveOpModel::UpdateKestrelLiveOpConfig(std::shared_ptr<KestrelLiveOpConfig>) {
    throw std::logic_error("Trying to update kestrel config of non-kestrel feature");
}

std::vector<Reward> ThreeStageLiveOpModel::StageRewards(int stage) const {
    switch (stage) {
        // Stages count from 0, so stage 1 takes the second set of rewards. Stage 0 and unknown
        // stages go to the base.
        case 1: return MakeRewards(reward2Types, reward2Quantities);
        case 2: return MakeRewards(reward3Types, reward3Quantities);
        default: return RewardPack::StageRewards(stage);
    }
}

std::string RewardRushLook::GetBackground(int index) const {
    // An index outside the list, negative ones included, gives an empty name.
    return index >= 0 && index < std::ssize(background) ? background[index] : "";
}

std::vector<std::shared_ptr<ContestRewards>> TimedContestEvent::Children(const Settings& settings) const {
    Rows<ContestRewards> children;
    for (const int childId : contestRewards) children.push_back(FindById(settings.contestRewards, childId));
    return children;
}

void StarRaceModel::SetContestRewards(Settings& settings) {
    Rows<ContestRewards>& table = EnsureRows(settings.contestRewards);
    for (const auto& tier : contestRewardsList) {
        // The id is the row's index to be, taken before the push: with 4 rows in the table, two
        // tiers get 4 and 5. A second call would append the tiers again.
        tier->id = static_cast<int>(table.size());
        contestRewards.push_back(tier->id);
        table.push_back(tier);
    }
}

}  // namespace Vantor
