#pragma once

#include <functional>

#include "gameplay/setup/headless_player.h"
#include "gameplay/tutorial/tutorial_script.h"
#include "tools/levels/level_library.h"

namespace Levels {

enum class Skill {
    Plausible,  ///< sees the board and the next car, prefers matches and goals, and sometimes errs
    Random,
};

GameSettings FirstTimeSettings(const LevelLibrary& library, const Board& level, std::string_view seed, int garageSeed);

/// A level as a player meets it first: with its tutorial, and with neither bought boosters nor continues.
class FirstTimeGame {
public:
    FirstTimeGame(const LevelLibrary& library, const Board& level, GameSettings settings,
                  const HeadlessPlayer::Intro& intro = {});

    /// Comes before any other tap. Does nothing on a board without a tutorial.
    void PlayScript(ScriptChecks checks = ScriptChecks::All);
    /// False for a tap that the board refuses.
    bool Tap(Point cell);
    /// `temper` seeds the player's whims. No choice depends on the moves left.
    void PlayToTheEnd(Skill skill, int temper);

    void OnTap(std::function<void(Point)> report) { report_ = std::move(report); }
    HeadlessPlayer& Player() { return player_; }
    const std::vector<Point>& Taps() const { return taps_; }
    /// The fewest moves that the level could give for these taps to be possible.
    int MovesNeeded() const { return movesNeeded_; }

private:
    void Note(Point tap);

    const BoardTutorial* tutorial_;
    HeadlessPlayer player_;
    std::function<void(Point)> report_;
    std::vector<Point> taps_;
    int movesAtStart_;
    int movesBeforeTap_;
    int movesNeeded_ = 0;
};

}  // namespace Levels
