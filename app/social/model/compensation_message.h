/*
 * Holds a gift message and the table that maps its amounts to reward types. The table pairs
 * pointers to int members with a RewardType, so a loop can read each amount as message.*member
 * without naming the fields. A new reward needs a field, a line in Members and a row in the table,
 * placed where it should be granted.
 */
#pragma once

#include <string>
#include <utility>

#include "app/common/model/reward_type.h"

namespace Vantor {

/// A gift from the game server to make up for trouble.
struct CompensationMessage {
    std::string name;
    std::string category;
    // The amounts start at zero, so a reward the message does not mention stays at zero. With
    // atEnergy 5 and coins 100, a walk of the table meets FUEL 5 before COIN 100.
    int infLives = 0;
    int boosterJoker = 0;
    int boosterClown = 0;
    int boosterPolice = 0;
    int boosterSprayer = 0;
    int atEnergy = 0;
    std::string pnText;
    std::string ingameHeader;
    std::string ingameText;
    std::string buttonLabel;
    int coins = 0;
    std::string recipientId;
    // An int like the amounts, but without a row in the table, so it is not a reward.
    int playerLevel = 0;
    bool disableForceAds = false;

    static void Members(auto& member) {
        member("name", &CompensationMessage::name);
        member("category", &CompensationMessage::category);
        // The keys mix two spellings, as in inf_lives and recipientId, so they cannot be derived
        // from the field names.
        member("inf_lives", &CompensationMessage::infLives);
        member("booster_joker", &CompensationMessage::boosterJoker);
        member("booster_clown", &CompensationMessage::boosterClown);
        member("booster_police", &CompensationMessage::boosterPolice);
        member("booster_sprayer", &CompensationMessage::boosterSprayer);
        member("at_energy", &CompensationMessage::atEnergy);
        member("pn_text", &CompensationMessage::pnText);
        member("ingame_header", &CompensationMessage::ingameHeader);
        member("ingame_text", &CompensationMessage::ingameText);
        member("button_label", &CompensationMessage::buttonLabel);
        member("coins", &CompensationMessage::coins);
        member("recipientId", &CompensationMessage::recipientId);
        member("playerLevel", &CompensationMessage::playerLevel);
        member("disableForceAds", &CompensationMessage::disableForceAds);
    }
};

/// What a message may carry, in the order in which it is granted and shown.
inline constexpr std::pair<int CompensationMessage::*, RewardType> kCompensationRewards[] = {
    {&CompensationMessage::infLives, RewardType::LIVES_NOLIMIT},
    {&CompensationMessage::boosterJoker, RewardType::REWIND},
    {&CompensationMessage::boosterClown, RewardType::CLEAN},
    {&CompensationMessage::boosterPolice, RewardType::POLICE},
    {&CompensationMessage::boosterSprayer, RewardType::SPRAYER},
    {&CompensationMessage::atEnergy, RewardType::FUEL},
    {&CompensationMessage::coins, RewardType::COIN},
};

}  // namespace Vantor
