/*
 * Searches for the moves, seeds and star scores of a level by playing it, and then for winning
 * games to store as solutions. Candidate seeds get a short trial and are sorted by effort; a few
 * finalists get the remaining games, and sets of five are scored at every number of moves from the
 * fewest to the most. Position carries meaning throughout: the first two seeds of a set are the
 * easy ones and the rest the regular ones, so the order by effort must be kept. Solving relies on
 * the moves, seeds and stars already being in the record.
 */
#include "tools/levels/play/tuner.h"

#include <fmt/format.h>

#include "shared/list.h"
#include "shared/random.h"
#include "tools/levels/check/level_check.h"

namespace Levels {
namespace {

constexpr int kFewestMoves = 6;
constexpr int kMostMoves = 45;
// A beginner needs more moves than the plausible player, on the levels that nobody is meant to lose.
constexpr int kSureRate = 95;
constexpr int kSpareMovesWhenSure = 5;
constexpr size_t kCandidates = 14;
constexpr int kSeedDraws = 300;
constexpr int kGamesPerCandidate = 10;
constexpr size_t kRegularSeeds = 3;
constexpr size_t kEasySeeds = 2;
constexpr int kSolveRounds = 64;

struct Candidate {
    std::string seed;
    Trials trials;

    // The mean of the moves needed, where a loss counts as more than any win.
    int Effort() const {
        // A game not won within 45 moves costs 55. Needs of 10 and 12 and one loss give 100 * 77 /
        // 3 = 2566, the mean in hundredths of a move. There must be at least one trial, or the
        // division fails.
        const auto cost = [](const Trial& game) {
            return game.WinsWith(kMostMoves) ? game.movesNeeded : kMostMoves + 10;
        };
        return 100 * List::Sum(trials, cost) / static_cast<int>(trials.size());
    }
};

using Candidates = std::vector<Candidate>;

Trials Pool(std::span<const Candidate> candidates) {
    Trials all;
    for (const Candidate& candidate : candidates)
        all.insert(all.end(), candidate.trials.begin(), candidate.trials.end());
    return all;
}

void SortByEffort(Candidates& candidates) {
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // The seed breaks ties, so that equal efforts cannot leave the order, and with it the
        // choice of easy seeds, to chance.
        return std::pair(a.Effort(), a.seed) < std::pair(b.Effort(), b.seed);
    });
}

// Seeds that start at rest and fit the tutorial, the easiest first.
Candidates DrawCandidates(const TrialRunner& runner, const Board& level) {
    // Seeded by the level's id, so that tuning the same level draws the same sequence again.
    SubtractiveRandom random(level.id);
    Candidates candidates;
    std::string refusal;
    for (int draw = 0; draw < kSeedDraws && candidates.size() < kCandidates; ++draw) {
        const int boardSeed = random.Next(1000);
        // Each draw takes its car seed from its own block of 30: draw 2 gives 61 to 90. Seeds with
        // the same board number therefore still differ.
        const std::string seed = fmt::format("{},{}", boardSeed, 1 + draw * 30 + random.Next(30));
        try {
            RequireFitSeed(runner.library, level, seed);
        } catch (const std::exception& error) {
            // Only the latest refusal is kept, as the reason given if too few seeds fit.
            refusal = error.what();
            continue;
        }
        candidates.push_back({seed, runner.Play(level, seed, Skill::Plausible, 0, kGamesPerCandidate)});
    }
    if (candidates.size() < kRegularSeeds + kEasySeeds) throw std::runtime_error("too few seeds fit: " + refusal);
    SortByEffort(candidates);
    return candidates;
}

// The two easiest, and four from the middle; from further down where the middle cannot be won often enough.
Candidates PickFinalists(Candidates candidates, int intendedRate) {
    constexpr size_t kFinalists = kEasySeeds + kRegularSeeds + 1;
    if (candidates.size() <= kFinalists) return candidates;
    // With 14 candidates, first is 2 + 8 / 2 = 6, which leaves the candidates 0, 1, 6, 7, 8 and 9.
    // The loop below moves this window of four towards the easier ones until it wins often enough
    // at 35 moves or touches the easy seeds.
    size_t first = kEasySeeds + (candidates.size() - kFinalists) / 2;
    const auto rateFrom = [&](size_t index) {
        return WinRate(Pool(std::span(candidates).subspan(index, kRegularSeeds + 1)), kMostMoves - 10);
    };
    while (first > kEasySeeds && rateFrom(first) < intendedRate) --first;
    candidates.erase(candidates.begin() + kEasySeeds, candidates.begin() + static_cast<std::ptrdiff_t>(first));
    candidates.resize(kFinalists);
    return candidates;
}

struct Choice {
    Candidates seeds;  // the easy ones, then the regular ones
    int moves = 0;
    // Starts at the maximum, so that the first attempt replaces it.
    int fault = std::numeric_limits<int>::max();
};

void TryMoves(const Candidates& seeds, const LevelRecord& record, Choice& best) {
    const Trials easy = Pool(std::span(seeds).first(kEasySeeds));
    const Trials regular = Pool(std::span(seeds).subspan(kEasySeeds));
    for (int moves = kFewestMoves; moves <= kMostMoves; ++moves) {
        // The random rate stays 0 here, as no random games were played. The rule on random taps
        // can therefore object only to a regular rate below 15.
        const Rating rating{WinRate(regular, moves), WinRate(easy, moves)};
        // Being 8 points off the intended rate at 20 moves costs 32 + 10 = 42. The small share for
        // moves favours the shorter of two similar choices.
        int fault = 4 * std::abs(rating.regular - record.intendedRate) + moves / 2;
        fault += 200 * static_cast<int>(JudgeRating(record.board, rating).size());
        for (size_t i = 0; i < seeds.size(); ++i) {
            const int rate = WinRate(seeds[i].trials, moves);
            // A seed that never wins costs as much as two problems. An easy seed pays only for
            // falling below the regular rate, a regular one for straying from it to either side.
            fault += rate == 0        ? 400
                     : i < kEasySeeds ? std::max(0, rating.regular - rate)
                                      : std::abs(rate - rating.regular) / 3;
        }
        if (fault < best.fault) best = {seeds, moves, fault};
    }
}

Choice Choose(const Candidates& finalists, const LevelRecord& record) {
    Choice best;
    if (finalists.size() == kEasySeeds + kRegularSeeds) TryMoves(finalists, record, best);
    // Leaves out one finalist at a time, so six finalists give six sets of five. If one of the
    // first two goes, the next in order becomes an easy seed.
    for (size_t out = 0; finalists.size() > kEasySeeds + kRegularSeeds && out < finalists.size(); ++out) {
        Candidates seeds = finalists;
        seeds.erase(seeds.begin() + static_cast<std::ptrdiff_t>(out));
        TryMoves(seeds, record, best);
    }
    // Added after the search, so the fault was measured without these spare moves.
    if (record.intendedRate >= kSureRate) best.moves = std::min(kMostMoves, best.moves + kSpareMovesWhenSure);
    return best;
}

void RequireWins(const Choice& choice, const LevelRecord& record) {
    const Trials games = Pool(std::span(choice.seeds).subspan(kEasySeeds));
    const int rate = WinRate(games, kMostMoves);
    // Tested at the chosen moves, unlike the rate above, which is taken at the most moves.
    // SetStars counts on this: every seed then has a win, and the scores are not empty.
    const auto neverWins = [&](const Candidate& seed) { return WinRate(seed.trials, choice.moves) == 0; };
    if (rate >= BandOf(record.board.position, record.board.isHard).low && !List::Any(choice.seeds, neverWins)) return;
    const auto jams = List::Sum(games, [](const Trial& game) { return game.result == GameResult::Lost ? 100 : 0; });
    throw std::runtime_error(fmt::format("too hard: even {} moves win only {} %; {} % end with every arrow blocked",
                                         kMostMoves, rate, jams / std::ssize(games)));
}

// The second star is for a fair win. The third is for one of the best quarter, and every seed has been seen to give it.
void SetStars(const LevelLibrary& library, const Choice& choice, Board& level) {
    std::vector<int> scores;
    int reachable = std::numeric_limits<int>::max();
    for (const Candidate& seed : choice.seeds) {
        int best = 0;
        for (const Trial& game : seed.trials) {
            if (game.WinsWith(choice.moves)) best = std::max(best, scores.emplace_back(game.ScoreWith(choice.moves)));
        }
        reachable = std::min(reachable, best);
    }
    std::sort(scores.begin(), scores.end());
    const auto rounded = [](int score) { return score / 10 * 10; };
    // A third star at 1230 caps the second at 1045, rounded down to 1040, and the first at 693,
    // rounded down to 690. The thresholds thus never rise from the third to the first.
    level.starPointsZ = rounded(std::min(reachable, scores[scores.size() * 3 / 4]));
    level.starPointsY = rounded(std::min(level.starPointsZ * 85 / 100, scores[scores.size() / 4]));
    level.starPointsX = rounded(std::min(LeastWinningScore(library, level), level.starPointsY * 2 / 3));
}

// The same start, spelt out car by car. A board with too few random cars for that keeps its number.
std::string AsLayoutSeed(const LevelLibrary& library, const Board& level, const std::string& seed) {
    const HeadlessPlayer player(level, FirstTimeSettings(library, level, seed, 0));
    std::string layout;
    for (const FieldData& cell : level.boardData->fields) {
        if (!cell.HasStatus(CarStateTypes::RANDOM_COLOR) && !cell.HasStatus(CarStateTypes::RANDOM_DIRECTION)) continue;
        const FieldModel& car = *player.Controller().GetField(cell.Position());
        layout += fmt::format("{}{}", car.Id(), static_cast<int>(car.Direction()));
    }
    // Only the board's half of the seed is replaced. The car seed after the comma stays, and with
    // it the temper of each game.
    return layout.size() > 3 ? layout + seed.substr(seed.find(',')) : seed;
}

}  // namespace

void Tune(const TrialRunner& runner, LevelRecord& record) {
    // A game with plenty of moves shows how it ends with any fewer, so each is played only once.
    Board generous = record.board;
    // A copy of its own, since the pointer is shared and the next line would otherwise change the
    // record's moves.
    generous.boardData = std::make_shared<BoardData>(*record.board.boardData);
    generous.boardData->moves = kMostMoves + 1;
    generous.easySeeds.reset();

    Candidates finalists = PickFinalists(DrawCandidates(runner, generous), record.intendedRate);
    for (Candidate& finalist : finalists) {
        // Goes on from game 10, so that the games of the first trial count and are not repeated.
        for (Trial& trial : runner.Play(generous, finalist.seed, Skill::Plausible, kGamesPerCandidate,
                                        runner.gamesPerSeed - kGamesPerCandidate)) {
            finalist.trials.push_back(std::move(trial));
        }
    }
    // The added games change the efforts, and the easy seeds are picked by position.
    SortByEffort(finalists);
    const Choice choice = Choose(finalists, record);
    // The record has only been read so far, so a level refused here keeps its old values.
    RequireWins(choice, record);

    Board& level = record.board;
    level.boardData->moves = choice.moves;
    level.easySeeds = {AsLayoutSeed(runner.library, generous, choice.seeds[0].seed), choice.seeds[1].seed};
    level.regularSeeds = {choice.seeds[2].seed, choice.seeds[3].seed, choice.seeds[4].seed};
    SetStars(runner.library, choice, level);
    record.solutions.clear();
}

void Solve(const TrialRunner& runner, LevelRecord& record) {
    constexpr int kGamesPerRound = 16;
    const Board& level = record.board;
    const int moves = level.boardData->moves;
    record.solutions.clear();
    for (const std::string& seed : SeedsOf(level)) {
        Solution best{.seed = seed};
        // Stops after the first round that reaches three stars, or after 64 rounds of 16, which is
        // 1024 games. Each round continues the numbering, so no game is tried twice.
        for (int round = 0; round < kSolveRounds && best.score < level.starPointsZ; ++round) {
            for (const Trial& game :
                 runner.Play(level, seed, Skill::Plausible, round * kGamesPerRound, kGamesPerRound)) {
                if (game.WinsWith(moves) && game.ScoreWith(moves) > best.score) {
                    best = {seed, game.garageSeed, game.ScoreWith(moves), TapsToText(game.taps)};
                }
            }
        }
        if (best.score < level.starPointsZ) {
            throw std::runtime_error(fmt::format("found no win with three stars for the seed {}", seed));
        }
        record.solutions.push_back(best);
    }
}

}  // namespace Levels
