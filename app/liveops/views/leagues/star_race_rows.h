#pragma once

#include <vector>

#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_slot_factory.h"

namespace Vantor {

/// A player's name as the player typed it: cut by characters, and drawn without markup.
void SetPlayerName(const Ref<Label>& label, std::string_view name, int length);

struct StarRaceRankingSlotReferences : ViewReferences {
    Ref<Label> count;
    Ref<Label> playerName;
    Ref<Label> points;
    Ref<Image> gift;

    void Members(MemberVisitor& member) override;
};

struct StarRaceRewardsSlotReferences : ViewReferences {
    Ref<Label> count;
    Node noRewards;
    Node container;

    void Members(MemberVisitor& member) override;
};

struct StarRaceRewardSlotReferences : ViewReferences {
    Ref<Image> icon;
    Ref<Label> count;

    void Members(MemberVisitor& member) override;
};

/// The templates of the rows by place: gold, silver and bronze for the podium, plain for the rest.
std::string_view StarRaceRankingSlotTemplate(int position);
std::string_view StarRaceRewardsSlotTemplate(int position);

/// Hands out the star race's rows, made afresh for each list.
class SlotFactory final : public ISlotFactory {
public:
    explicit SlotFactory(ICarViews& views) : views_(views) {}

    std::unique_ptr<IStarRaceRankingSlot> LoadRankingSlot(Node container, const ContestModel& model, int position,
                                                          const ContestRewards* contestRewards) override;
    std::unique_ptr<IStarRaceRankingSlot> LoadPlayerRankingSlot(Node container, const ContestModel& model, int position,
                                                                const ContestRewards* contestRewards) override;
    std::unique_ptr<IStarRaceRewardsSlot> LoadRewardSlot(Node container, int position,
                                                         const ContestRewards& contestRewards) override;
    void Save(std::unique_ptr<IStarRaceRankingSlot> slot) override;
    void Save(std::unique_ptr<IStarRaceRewardsSlot> slot) override;

private:
    ICarViews& views_;
};

}  // namespace Vantor
