#pragma once

#include "tools/levels/play/first_time_game.h"

namespace Levels {

/// One game, played to its end. It also tells how the game would have gone with fewer moves.
struct Trial {
    GameResult result = GameResult::Playing;
    int garageSeed = 0;
    std::vector<Point> taps;
    int movesNeeded = 0;
    int movesSpent = 0;
    int score = 0;  ///< before the rush hour
    int rushPointsPerMove = 0;

    bool WinsWith(int moves) const { return result == GameResult::Won && movesNeeded <= moves; }
    int ScoreWith(int moves) const { return score + rushPointsPerMove * (moves - movesSpent); }
};

using Trials = std::vector<Trial>;

/// Win rates in percent.
struct Rating {
    int regular = 0;
    int easy = 0;
    int random = 0;  ///< of random taps, on the regular seeds
};

int WinRate(const Trials& trials, int moves);

/// Plays many games at once. A game depends only on the level, the seed and its own number.
struct TrialRunner {
    static constexpr int kUsualGames = 100;

    const LevelLibrary& library;
    unsigned jobs = 0;
    int gamesPerSeed = kUsualGames;

    /// The games numbered from `first` on.
    Trials Play(const Board& level, const std::string& seed, Skill skill, int first, int count) const;
    Rating Rate(const Board& level) const;
};

/// What is wrong with a level that has these rates.
std::vector<std::string> JudgeRating(const Board& level, const Rating& rating);

}  // namespace Levels
