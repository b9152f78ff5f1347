#pragma once

#include <map>

#include "gameplay/level/board_tutorial.h"

namespace Jastrel::Gameplay {

/// The tutorials that ship with the game. Their cells mean something only on the boards with these ids.
class HardcodedTutorials {
public:
    /// The screen's height to width for which the bubbles' offsets are written.
    static constexpr float kDefaultAspectRatioModifier = 1.78F;

    /// Where a tutorial's board is meant to stand. A new player gets the first flow.
    struct Place {
        int flow = 0;
        int level = 0;
    };

    explicit HardcodedTutorials(float screenHeightToWidth = kDefaultAspectRatioModifier);

    /// Both by board id.
    const std::map<int, BoardTutorial>& Tutorials() const { return tutorials_; }
    const std::map<int, Place>& Places() const { return places_; }
    /// Null for a board without one.
    const BoardTutorial* Find(int boardId) const;

private:
    std::map<int, BoardTutorial> tutorials_;
    std::map<int, Place> places_;
};

}  // namespace Jastrel::Gameplay
