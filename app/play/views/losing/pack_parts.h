#pragma once

#include <vector>

#include "app/common/views/reward_slots.h"

namespace Vantor {

/// A price with the one that it replaces struck out beside it.
struct PackPriceReferences {
    Ref<Label> priceText;
    Ref<Label> oldPriceText;
    Node oldPriceStrike;

    void Show(int price, std::optional<int> oldPrice) const;
    void Members(MemberVisitor& member);
};

/// The tile of the moves that a continue adds: "+5" over the word, which takes the form of that count ("+5 ruchów").
struct MovesTileReferences {
    Ref<Label> count;
    Ref<Label> word;

    void Show(int moves, const ITranslationService& texts) const;
    void Members(MemberVisitor& member);
};

/// What a continue brings: the moves, and a slot for each of its first rewards.
struct PackContentsReferences {
    MovesTileReferences moves;
    std::vector<Ref<GenericPromotionSlotReference>> slots;

    void Show(int moves, const std::vector<Reward>& rewards, const SpriteService& sprites,
              const ITranslationService& texts) const;
    void HideQuantities() const;
    void Members(MemberVisitor& member);
};

}  // namespace Vantor
