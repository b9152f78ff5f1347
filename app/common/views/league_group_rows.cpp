/*
 * Fills a league popup with ranking slots in one pass over the group, owns them while they are on
 * screen, and hands them back to the factory on clearing.
 */
#include "app/common/views/league_group_rows.h"

#include <utility>

#include "app/liveops/model/league_data.h"
#include "app/liveops/model/live_ops_progress.h"

namespace Vantor {

void LeagueGroupReferences::Members(MemberVisitor& member) {
    CommonPopupReferences::Members(member);
    member("Container", container, "List/Content");
    member("PlayerContainer", playerContainer);
}

void LeagueGroupRows::Load(ISlotFactory& factory, const LeagueGroupReferences& parts, const LeaguePlayersList& players,
                           std::size_t limit) {
    const std::optional<LeaguePlayerData>& user = players.currentUser;
    // Runs past `limit` on purpose, since the player may stand lower. With a limit of 3 and the
    // player at index 6, three rows go to the list and one to the player's container.
    for (std::size_t i = 0; i < players.list.size(); ++i) {
        const LeaguePlayerData& player = players.list[i];
        const ContestModel row{.playerId = player.playerId, .score = player.score, .name = player.playerName};
        if (i < limit)
            slots_.push_back(factory.LoadRankingSlot(parts.container, row, static_cast<int>(i) + 1, nullptr));
        if (user && player.playerId == user->playerId)
            slots_.push_back(factory.LoadRankingSlot(parts.playerContainer, row, user->position, nullptr));
    }
}

void LeagueGroupRows::Clear(ISlotFactory& factory) {
    // The member is emptied first, so a second call finds nothing to return.
    for (auto& slot : std::exchange(slots_, {})) factory.Save(std::move(slot));
}

}  // namespace Vantor
