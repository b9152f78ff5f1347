#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "app/ui/bases/view_references.h"
#include "app/ui/contracts/i_slot_factory.h"

namespace Vantor {

struct LeaguePlayersList;

/// A popup that lists a league's group as the server sends it: the places under `container`, and the player's own
/// row apart, in `playerContainer`.
struct LeagueGroupReferences : CommonPopupReferences {
    Node container;
    Node playerContainer;

    void Members(MemberVisitor& member) override;
};

/// The rows of such a popup: the best `limit` places, and the player's own row whatever its place, numbered as the
/// server placed the player. Unlike the star race ranking's, the player's row is one of the ordinary kind.
class LeagueGroupRows {
public:
    void Load(ISlotFactory& factory, const LeagueGroupReferences& parts, const LeaguePlayersList& players,
              std::size_t limit = std::numeric_limits<std::size_t>::max());
    /// The rows go back to the factory.
    void Clear(ISlotFactory& factory);

private:
    std::vector<std::unique_ptr<IStarRaceRankingSlot>> slots_;
};

}  // namespace Vantor
