#pragma once

#include <string>

#include "gameplay/setup/headless_player.h"
#include "gameplay/targets/progress_model.h"
#include "shared/log.h"

namespace Jastrel::Gameplay {

/// The game's own tables.
const ContentTables& GameTables();

/// Fails the running test for every error that is logged, which is where a failing coroutine ends up.
class FailOnLoggedErrors {
public:
    FailOnLoggedErrors();
    ~FailOnLoggedErrors() { Log::SetUp(previous_); }

private:
    Log::Sinks previous_;
};

/// A level in the words of docs/level_text.md, played by the real rules:
///
///     PlayedBoard board(R"(next: R
///                          > . R R smog #)");
///     board.Tap({0, 0});
///     EXPECT_EQ(board.Row(0), "> . . . . #");
///
/// A car without a direction never moves. Only colours that are on the board are ever sent. A board without a goal is
/// given one that cannot be reached.
class PlayedBoard : private FailOnLoggedErrors, public HeadlessPlayer {
public:
    using Adjust = std::function<void(GameSettings&)>;

    explicit PlayedBoard(std::string_view text, const Adjust& adjust = {});

    /// Also checks that the tap was taken and left the board in order.
    void Tap(Point cell);
    /// Takes the booster from the inventory and sends it.
    void Boost(BoostType type, Point cell);

    /// The cells as they are now, with one space between them; `Rows` joins the rows with " / ".
    std::string At(Point cell) const;
    std::string Row(int y) const;
    std::string Rows() const;

    ProgressModel Goal(TargetType type) const;
    /// How often the fixed points of that kind were scored.
    int Scored(ScoreType type) const;

private:
    PlayedBoard(const Board& level, const Adjust& adjust);
};

/// What is wrong with a board at rest, or nothing: the lock is down, and the grid and the list of fields agree.
std::string FindDisorder(const BoardControllerBase& board);

}  // namespace Jastrel::Gameplay
