/*
 * Puts rewards into prefab slots, each with a picture and a text, and shows only the rows and
 * slots that the list needs.
 */
#include "app/common/views/reward_slots.h"

#include "app/assets/sprite_service.h"
#include "app/common/model/content/reward_format_utils.h"
#include "app/startup/contracts/i_translation_service.h"

namespace Vantor {

void GenericPromotionSlotReference::SetupSlot(const Reward& reward, const SpriteService& sprites,
                                              const ITranslationService& texts) const {
    // The garage's boosts have no count that reads: their picture says it all.
    const bool garageBoost =
        reward.Type() == RewardType::WS_SILVER_GARAGEBOOST || reward.Type() == RewardType::WS_GOLDEN_GARAGEBOOST;
    count->SetText(garageBoost ? std::string() : RewardFormatUtils::ToRewardText(reward, RewardWordsOf(texts)));
    icon->SetSprite(sprites.GetRewardIcon(reward.Type()));
    // SetupSlots switches every slot off beforehand, so a slot that gets a reward has to switch
    // itself on again.
    GetNode().SetActive(true);
}

void GenericPromotionSlotReference::Members(MemberVisitor& member) {
    member("Icon", icon);
    member("Count", count);
}

void RewardRowsReferences::SetupSlots(const std::vector<Reward>& rewards, const SpriteService& sprites,
                                      const ITranslationService& texts) const {
    topRewardsContainer.SetActive(!rewards.empty());
    // Two rewards fit the first row and leave the second hidden; a third brings it up. The signed
    // size matches the signed constant in the comparison.
    bottomRewardsContainer.SetActive(std::ssize(rewards) > kMinRewardsToSecondRow);
    // Clears what a longer list may have left from an earlier call.
    for (const auto& slot : slots) slot->GetNode().SetActive(false);
    // The bounds check throws at the first reward without a slot, after the earlier ones have been
    // filled.
    for (std::size_t i = 0; i < rewards.size(); ++i) slots.at(i)->SetupSlot(rewards[i], sprites, texts);
}

void RewardRowsReferences::Members(MemberVisitor& member) {
    member("TopRewardsContainer", topRewardsContainer);
    member("BottomRewardsContainer", bottomRewardsContainer);
    member("Slots", slots, "Slot*");
}

}  // namespace Vantor
