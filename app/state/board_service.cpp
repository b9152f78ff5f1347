/*
 * Groups the content's boards by position and hands out single boards with their contents loaded
 * and converted. The grouping also feeds a map of places and the sorted list made from it. A
 * look-up by position chooses among several versions with the help of the game state, where
 * GameStarted records the version that was entered. Each board handed out passes through Loaded,
 * so a look-up can read the database and throw.
 */
#include "app/state/board_service.h"

#include <set>

#include <fmt/format.h>

#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/peers.h"
#include "engine/platform/i_platform.h"
#include "shared/list.h"
#include "shared/log.h"

namespace Vantor {

namespace {

bool HasRepeats(const std::vector<int>& values) {
    return std::set(values.begin(), values.end()).size() != values.size();
}

}  // namespace

BoardService::BoardService(LifetimeRef lifetime, Peers peers)
    : peers_(peers), converter_(peers.settings), lifetime_(lifetime) {
    // The lists are filled by Rebuild, which this event runs. `lifetime_` is declared last, so it
    // is destroyed before the members that the callback uses.
    peers.settings.OnSettingsSet().Subscribe(lifetime_, [this] { Rebuild(); });
}

std::shared_ptr<Board> BoardService::GetBoard(int position) {
    const auto found = versionedBoards_.find(position);
    const bool known = found != versionedBoards_.end();
    if (known && found->second.size() > 1) return Loaded(ChooseVersion(position, found->second));
    // With fewer than two versions there is no choice to remember. A stored one is dropped, or it
    // would count again if the position later regained several.
    if (peers_.state.HasGameState()) EnteredVersions().Remove(position);
    return known ? Loaded(found->second.front()) : nullptr;
}

std::shared_ptr<Board> BoardService::GetBoardById(int id) {
    const auto found = idToBoards_.find(id);
    return found == idToBoards_.end() ? nullptr : Loaded(found->second);
}

bool BoardService::TrySwapBoardsOnMap(const std::vector<int>& positions, const std::vector<int>& boardIds) {
    if (positions.size() != boardIds.size() || HasRepeats(positions) || HasRepeats(boardIds)) return false;
    firstHardPosition_ = kNoHardPosition;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const auto board = GetBoardById(boardIds[i]);
        if (!board) return false;
        board->position = positions[i];
        CheckHard(*board);
        // The swapped board becomes the only version here, so GetBoard no longer chooses at this
        // position.
        versionedBoards_[board->position] = {board};
        if (board->position > 0) mapBoards_[board->position] = board;
        // Listed in each pass, so that the sorted list still matches the map when a later unknown
        // id returns early.
        ListMapBoards();
    }
    FallBackToFirstHardBoard();
    return true;
}

// Where the position has several versions, a game state must already be installed, since reaching
// the entered versions throws without one.
void BoardService::GameStarted(const Board& board) {
    const auto found = versionedBoards_.find(board.position);
    if (found != versionedBoards_.end() && found->second.size() > 1) EnteredVersions().TryAdd(board.position, board.id);
}

void BoardService::Rebuild() {
    versionedBoards_.clear();
    mapBoards_.clear();
    for (const auto& board : RowsOf(peers_.settings.Content().boards)) {
        maxPosition_ = std::max(maxPosition_, board->position);
        CheckHard(*board);
        Rows<Board>& versions = versionedBoards_[board->position];
        if (versions.empty() && board->position > 0 && board->boardVersion == kDefaultVersion) {
            mapBoards_[board->position] = board;
        }
        versions.push_back(board);
        idToBoards_[board->id] = board;
    }
    // A test's boards displace the ordinary ones.
    const auto isOrdinary = [](const auto& board) { return board->testId == kNoTest; };
    // Ordinary boards go only where a test's board stays, so no list becomes empty and GetBoard
    // can take its front. Of the test ids -1, -1 and 4, just the last remains.
    for (auto& [position, versions] : versionedBoards_) {
        if (!List::All(versions, isOrdinary)) std::erase_if(versions, isOrdinary);
    }
    CheckEnoughBoards();
    ListMapBoards();
    FallBackToFirstHardBoard();
}

// Keeps the lowest position. The starting value is the largest int, so the first match replaces
// it.
void BoardService::CheckHard(const Board& board) {
    if (board.isHard && board.position >= 0 && board.testId == Vantor::Peers::TestId(peers_.abTest)) {
        firstHardPosition_ = std::min(firstHardPosition_, board.position);
    }
}

// It only reports. With 20 episodes the map needs 20 * 15 == 300 positions, so a highest position
// of 290 logs the error.
void BoardService::CheckEnoughBoards() const {
    const auto* episodes = peers_.episodes.Find();
    if (episodes == nullptr || maxPosition_ >= episodes->MaxLevel()) return;
    const int count = episodes->EpisodesCount();
    Log::Error(
        fmt::format("Not enough Boards (max {0}) for {1} Episodes in content. ", maxPosition_, count) +
        fmt::format("Needs {0} * {1} == {2}. ", count, IEpisodeService::kLevelsPerEpisode, episodes->MaxLevel()) +
        fmt::format("AB test: {0}", peers_.prefs.GetInt("test_id")));
}

void BoardService::ListMapBoards() {
    sortedMapBoards_.clear();
    for (const auto& [position, board] : mapBoards_) sortedMapBoards_.push_back(board);
}

void BoardService::FallBackToFirstHardBoard() {
    if (firstHardPosition_ != kNoHardPosition) return;
    const auto* hard = List::Find(sortedMapBoards_, [](const auto& board) { return board->isHard; });
    if (hard != nullptr) firstHardPosition_ = (*hard)->position;
}

std::shared_ptr<Board> BoardService::ChooseVersion(int position, const Rows<Board>& versions) const {
    if (const IGameStateService& state = peers_.state; state.HasGameState()) {
        if (const int* id = EnteredVersions().Find(position)) {
            const auto* entered = List::Find(versions, [id](const auto& board) { return board->id == *id; });
            if (entered != nullptr) return *entered;
            EnteredVersions().Remove(position);
        } else if (position == state.Level()) {
            // Drawn anew on each call until GameStarted stores an id. The upper bound must be
            // exclusive: three versions give the indexes 0 to 2.
            return versions[peers_.random.Range(0, static_cast<int>(versions.size()))];
        }
    }
    // Reached for other levels, without a game state, and when the stored id is no longer listed.
    // Of equal versions the first row wins.
    return *std::min_element(versions.begin(), versions.end(),
                             [](const auto& a, const auto& b) { return a->boardVersion < b->boardVersion; });
}

// Conversion resumes at the format that the contents are in, so repeated calls do no harm: format
// 2 runs the steps at indexes 2 and 3, format 4 none.
std::shared_ptr<Board> BoardService::Loaded(std::shared_ptr<Board> board) const {
    const auto load = [this](const Board& header) { return peers_.data->GetData(header.id); };
    converter_.ConvertBoard(*board->GetBoardDataSafe(load));
    return board;
}

OrderedMap<int, int>& BoardService::EnteredVersions() const {
    return peers_.state.GameState().playerProgress.enteredPositionToVersion;
}

}  // namespace Vantor
