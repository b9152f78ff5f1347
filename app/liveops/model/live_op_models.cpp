/*
 * Holds the model methods that need full types or lookups: choosing rewards by stage, finding a
 * place's prize, and linking contests to rows of the rewards table. Those links are ids, resolved
 * through the table.
 */
#include "app/liveops/model/live_op_models.h"

#include <stdexcept>

#include "app/liveops/model/league_data.h"

namespace Vantor {

void LiveOpModel::UpdateKestrelLiveOpConfig(std::shared_ptr<KestrelLiveOpConfig>) {
    throw std::logic_error("Trying to update kestrel config of non-kestrel feature");
}

std::vector<Reward> ThreeStageLiveOpModel::StageRewards(int stage) const {
    // Stages count from 0, so stage 1 reads the second set of rewards; other values go to the
    // base.
    switch (stage) {
        case 1: return MakeRewards(reward2Types, reward2Quantities);
        case 2: return MakeRewards(reward3Types, reward3Quantities);
        default: return RewardPack::StageRewards(stage);
    }
}

std::string RewardRushLook::GetBackground(int index) const {
    return index >= 0 && index < std::ssize(background) ? background[index] : "";
}

const ContestRewards* LeagueSeasonData::PrizeOfPlace(int position) const {
    // Checked before the index is formed: with three packs, place 3 reads `rewards[2]` and place 4
    // wins nothing.
    if (position < 1 || position > std::ssize(rewards)) return nullptr;
    const ContestRewards* pack = rewards[position - 1].get();
    return pack && !pack->rewardTypes.empty() && !pack->rewardQuantities.empty() ? pack : nullptr;
}

std::vector<std::shared_ptr<ContestRewards>> TimedContestEvent::Children(const Table<ContestRewards>& table) const {
    Rows<ContestRewards> children;
    for (const int childId : contestRewards) children.push_back(FindById(table, childId));
    return children;
}

void StarRaceModel::SetContestRewards(Table<ContestRewards>& table) {
    Rows<ContestRewards>& rows = EnsureRows(table);
    for (const auto& tier : contestRewardsList) {
        // The id is the row's index, so it must be taken before the push: with four rows present,
        // two tiers get 4 and 5.
        tier->id = static_cast<int>(rows.size());
        contestRewards.push_back(tier->id);
        rows.push_back(tier);
    }
}

}  // namespace Vantor
