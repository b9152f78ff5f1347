/*
 * Fills the price, the moves tile and the reward slots of a continue's box from plain values. The
 * Members methods tie the labels and nodes to names, and that binding has to be done before a Show
 * writes into them. PackContentsReferences passes the moves on to its tile and deals out the
 * rewards by index.
 */
#include "app/play/views/losing/pack_parts.h"

#include "app/play/views/losing/continue_popup.h"

namespace Vantor {

void PackPriceReferences::Show(int price, std::optional<int> oldPrice) const {
    priceText->SetNumber(price);
    oldPriceText->GetNode().SetActive(oldPrice.has_value());
    if (!oldPrice) return;
    oldPriceText->SetNumber(*oldPrice);
    // The width comes from the text just set, so this has to follow SetNumber; the height stays as
    // it was.
    oldPriceStrike.SetSize({oldPriceText->PreferredWidth(), oldPriceStrike.Size().y});
}

void PackPriceReferences::Members(MemberVisitor& member) {
    member("Price", priceText);
    member("OldPrice", oldPriceText);
    member("Strike", oldPriceStrike);
}

void MovesTileReferences::Show(int moves, const ITranslationService& texts) const {
    count->SetText(AdditionalMovesText(moves));
    word->SetText(texts.TranslateCount("BuyContinuesPopup_Moves", moves));
}

void MovesTileReferences::Members(MemberVisitor& member) {
    member("Moves", count);
    member("MovesDescription", word);
}

void PackContentsReferences::Show(int moves, const std::vector<Reward>& rewards, const SpriteService& sprites,
                                  const ITranslationService& texts) const {
    this->moves.Show(moves, texts);
    // With four slots and two rewards, the last two slots stay off; with six rewards, the last two
    // get no slot.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->GetNode().SetActive(false);
        if (i < rewards.size()) slots[i]->SetupSlot(rewards[i], sprites, texts);
    }
}

void PackContentsReferences::HideQuantities() const {
    for (const auto& slot : slots) slot->count->SetText("");
}

void PackContentsReferences::Members(MemberVisitor& member) {
    member("MovesIcon", moves);
    member("Slots", slots, "Slot*");
}

}  // namespace Vantor
