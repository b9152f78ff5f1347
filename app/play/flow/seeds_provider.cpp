/*
 * Picks the seeds a board is played with and remembers which ones were used. `GetAvailableSeeds`
 * loads the board's record, decides between the hard and the easy list, draws a seed not yet
 * played and saves the record before it returns. The records are cached per board id, and each
 * change is written back to storage under that id.
 */
#include "app/play/flow/seeds_provider.h"

#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_churn_return_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "shared/date_time.h"
#include "shared/list.h"
#include "shared/random.h"

namespace Vantor {

namespace {

using Seeds = std::vector<std::string>;

bool HasAny(const auto& list) {
    return list && !list->empty();
}

/// Adds the seed to the played ones, which start over once they cover the list.
std::string Draw(const Seeds& seeds, Seeds& played, int random) {
    if (played.size() >= seeds.size()) played.clear();
    const Seeds shuffled = ShuffleFY(seeds, random);
    // With seeds a and b, two draws give both in some order, and the third clears the record and
    // starts over.
    const auto* fresh = List::Find(shuffled, [&](const std::string& seed) { return !List::Contains(played, seed); });
    return played.emplace_back(fresh != nullptr ? *fresh : "");
}

/// A seed is "board,car". `random` stands in for the whole of an empty one, and for a missing car seed.
GameSeedsModel ParseSeed(const std::string& text, int random) {
    if (text.empty()) return {.board = std::to_string(random), .car = random};
    const Seeds parts = Split(text, ',');
    // Looks for text after the comma: "12,7" gives car 7, while "12" and "12," fall back to
    // `random`. A car part that is not a number, as in "12,x", gives 0.
    const bool hasCarSeed = text.size() > parts[0].size() + 1;
    return {.board = parts[0], .car = hasCarSeed ? ParseInt(parts[1]).value_or(0) : random};
}

}  // namespace

GameSeedsModel SeedsProvider::GetAvailableSeeds(const Board& board, int random, GameType) {
    // The reference points into a map whose entries stay in place, so it remains valid until the
    // save below.
    PlayedSeeds& played = GetPlayedSeeds(board.id);
    const bool conquered = IsConquered(board.position);
    // Has to come before `CanUseHardSeeds`, which reads the easy mode from the same service.
    peers_.churn->SetMode(conquered);

    const bool hard = CanUseHardSeeds(board, played, conquered);
    const auto& offered = hard ? board.regularSeeds : board.easySeeds;
    const std::string text =
        HasAny(offered) ? Draw(*offered, hard ? played.regularSeeds : played.easySeeds, random) : "";
    // Counted after the choice, so the check above sees only earlier games. With a limit of 3, an
    // unconquered board can get hard seeds in its first three games and gets easy ones from the
    // fourth.
    ++played.gamesPlayed;
    Save(board.id);

    GameSeedsModel seeds = ParseSeed(text, random);
    // The milliseconds within the current second, so 0 to 999.
    seeds.garage = static_cast<int>(peers_.time->Time() % kMillisecondsPerSecond);
    seeds.type = hard ? SeedType::Hard : SeedType::Easy;
    return seeds;
}

void SeedsProvider::ResetSeed(int boardId) {
    // `gamesPlayed` is kept, so an unconquered board past its limit stays with the easy seeds.
    PlayedSeeds& played = GetPlayedSeeds(boardId);
    played.easySeeds.clear();
    played.regularSeeds.clear();
    Save(boardId);
}

PlayedSeeds& SeedsProvider::GetPlayedSeeds(int boardId) {
    if (const auto known = boardIdToSeed_.find(boardId); known != boardIdToSeed_.end()) return known->second;
    const auto stored = peers_.storage->Load<PlayedSeeds>(std::to_string(boardId));
    return boardIdToSeed_[boardId] = stored.value_or(PlayedSeeds());
}

void SeedsProvider::Save(int boardId) {
    // `at` throws for an unknown id, so `GetPlayedSeeds` must have run for the board first.
    peers_.storage->Save(boardIdToSeed_.at(boardId), std::to_string(boardId));
}

bool SeedsProvider::CanUseHardSeeds(const Board& board, const PlayedSeeds& played, bool conquered) const {
    if (!HasAny(board.regularSeeds) || peers_.churn->EasyMode()) return false;
    if (!HasAny(board.gamesRequiredToChangeSeed)) return true;

    const int limit = board.gamesRequiredToChangeSeed->front();
    if (!conquered && played.gamesPlayed >= limit) return false;
    // Beyond the map every board counts as conquered, so there it is a run of losses that earns the easy seeds.
    const bool beyondMap = peers_.state->GameState().Level() == peers_.episodes->MaxLevel() + 1;
    // On the map a conquered board passes here. Beyond it, a limit of 3 allows hard seeds until
    // three are on record, and again once `ResetSeed` has cleared them.
    return !beyondMap || std::ssize(played.regularSeeds) < limit;
}

bool DefaultSeedProvider::IsConquered(int position) const {
    return peers_.levels->IsConquered(position);
}

}  // namespace Vantor
