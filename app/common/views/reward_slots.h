#pragma once

#include <vector>

#include "app/common/model/content/reward.h"
#include "app/ui/bases/view_references.h"

namespace Vantor {

class SpriteService;
class ITranslationService;

/// The parts of Kit/RewardSlot.
struct GenericPromotionSlotReference : References {
    Ref<Image> icon;
    Ref<Label> count;

    void SetupSlot(const Reward& reward, const SpriteService& sprites, const ITranslationService& texts) const;
    void Members(MemberVisitor& member) override;
};

/// The parts of Kit/RewardRows: two slots in the first row, and the rest in the second.
struct RewardRowsReferences : References {
    static constexpr int kMinRewardsToSecondRow = 2;

    Node topRewardsContainer;
    Node bottomRewardsContainer;
    std::vector<Ref<GenericPromotionSlotReference>> slots;

    /// Throws when there are more rewards than slots.
    void SetupSlots(const std::vector<Reward>& rewards, const SpriteService& sprites,
                    const ITranslationService& texts) const;
    void Members(MemberVisitor& member) override;
};

}  // namespace Vantor
