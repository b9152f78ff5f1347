/*
 * Plays numbered games on a level, turns them into win rates and judges those rates. The seed and
 * the game's number give a temper, which fixes both the garage seed and the player's choices, so a
 * game can be repeated by its number. Each trial keeps the moves needed and the points of the rush
 * hour, from which a result with fewer moves is worked out without playing again.
 */
#include "tools/levels/play/trials.h"

#include <fmt/format.h>

#include "tools/common/parallel.h"

namespace Levels {
namespace {

constexpr int kGarageSeeds = 1000;  // the game takes the clock's milliseconds
constexpr int kLeastLeadOverRandom = 15;

int TemperOf(std::string_view seed, int game) {
    // By the car seed alone, so that a layout plays like the number that it was written from.
    const int carSeed = ParseInt(seed.substr(seed.find(',') + 1)).value_or(0);
    // The remainder binds tighter than the sum. Seed "5,12" and game 3 give 12 * 7919 + 314187 =
    // 409215, and so the garage seed 215. A seed without a comma is parsed whole, since npos + 1
    // is 0.
    return (carSeed % 10007) * 7919 + game * 104729 % 1000003;
}

Trial PlayOne(const LevelLibrary& library, const Board& level, const std::string& seed, Skill skill, int number) {
    const int temper = TemperOf(seed, number);
    Trial trial{.garageSeed = std::abs(temper) % kGarageSeeds};
    FirstTimeGame game(library, level, FirstTimeSettings(library, level, seed, trial.garageSeed));
    game.PlayScript();
    game.PlayToTheEnd(skill, temper);

    HeadlessPlayer& player = game.Player();
    trial.result = player.Result();
    trial.taps = game.Taps();
    trial.movesNeeded = game.MovesNeeded();
    trial.movesSpent = level.boardData->moves - player.MovesLeft();
    trial.score = player.Score();
    // The score is stored before this call, so that the difference below holds the points of the
    // rush hour alone.
    player.PlayRushHour();
    trial.rushPointsPerMove = (player.Score() - trial.score) / std::max(1, player.MovesLeft());
    return trial;
}

}  // namespace

int WinRate(const Trials& trials, int moves) {
    const auto wins =
        std::count_if(trials.begin(), trials.end(), [&](const Trial& game) { return game.WinsWith(moves); });
    // Adding half the count rounds to the nearest percent: 2 wins of 3 give (200 + 1) / 3 = 67.
    return trials.empty() ? 0 : static_cast<int>((100 * wins + std::ssize(trials) / 2) / std::ssize(trials));
}

Trials TrialRunner::Play(const Board& level, const std::string& seed, Skill skill, int first, int count) const {
    level.boardData->Targets();  // its first call may write
    Trials trials(static_cast<size_t>(std::max(0, count)));
    // Each game writes to its own slot, so the workers need no lock and the results stay in the
    // order of the game numbers.
    Tools::ParallelFor(
        trials.size(), [&](size_t i) { trials[i] = PlayOne(library, level, seed, skill, first + static_cast<int>(i)); },
        jobs);
    return trials;
}

Rating TrialRunner::Rate(const Board& level) const {
    const auto rate = [&](const std::optional<std::vector<std::string>>& seeds, Skill skill, int games) {
        Trials all;
        for (const std::string& seed : seeds.value_or(std::vector<std::string>{})) {
            for (Trial& trial : Play(level, seed, skill, 0, games)) all.push_back(std::move(trial));
        }
        return WinRate(all, level.boardData->moves);
    };
    return {rate(level.regularSeeds, Skill::Plausible, gamesPerSeed),
            rate(level.easySeeds, Skill::Plausible, gamesPerSeed),
            rate(level.regularSeeds, Skill::Random, (gamesPerSeed + 1) / 2)};
}

std::vector<std::string> JudgeRating(const Board& level, const Rating& rating) {
    std::vector<std::string> problems;
    if (const Band band = BandOf(level.position, level.isHard); !band.Contains(rating.regular)) {
        problems.push_back(fmt::format("{} % is outside the band of {} to {} %", rating.regular, band.low, band.high));
    }
    const bool isEarly = IsAmongFirstLevels(level.position);
    if (rating.easy < rating.regular + (isEarly ? 0 : 1)) problems.emplace_back("the easy seeds are not easier");
    // With a regular rate of 60, a random rate of 45 still passes and 46 does not.
    if (!isEarly && rating.random > rating.regular - kLeastLeadOverRandom) {
        problems.emplace_back("random taps do about as well as thought: choices must matter more");
    }
    return problems;
}

}  // namespace Levels
