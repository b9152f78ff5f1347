#pragma once

#include <limits>
#include <map>

#include "app/common/contracts/service_slots.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/converter_service.h"

namespace Engine {
class IRandom;
}  // namespace Engine

namespace Vantor {

class IAbTestService;
class IBoardsDataService;
class ICarPlayerPrefsService;
class IEpisodeService;
class IGameStateService;

class BoardService final : public IBoardService {
public:
    struct Peers {
        ISettingsService& settings;
        IGameStateService& state;
        ICarPlayerPrefsService& prefs;
        /// Picks the version of a board with several.
        IRandom& random;
        /// Made later.
        Late<IBoardsDataService> data;
        /// Made later, and not in every container.
        Late<IEpisodeService> episodes;
        Late<IAbTestService> abTest;
    };

    /// Lists the boards again whenever the content is set.
    BoardService(LifetimeRef lifetime, Peers peers);

    int MaxPosition() const override { return maxPosition_; }
    int FirstHardPosition() const override { return firstHardPosition_; }
    const Rows<Board>& SortedMapBoards() const override { return sortedMapBoards_; }
    std::shared_ptr<Board> GetBoard(int position) override;
    std::shared_ptr<Board> GetBoardById(int id) override;
    bool TrySwapBoardsOnMap(const std::vector<int>& positions, const std::vector<int>& boardIds) override;

    /// From now on the player gets this version of its position. The play flow saves that.
    void GameStarted(const Board& board);

private:
    static constexpr int kDefaultVersion = 1;
    static constexpr int kNoTest = -1;
    static constexpr int kNoHardPosition = std::numeric_limits<int>::max();

    void Rebuild();
    void CheckHard(const Board& board);
    void CheckEnoughBoards() const;
    void ListMapBoards();
    void FallBackToFirstHardBoard();
    std::shared_ptr<Board> ChooseVersion(int position, const Rows<Board>& versions) const;
    std::shared_ptr<Board> Loaded(std::shared_ptr<Board> board) const;
    OrderedMap<int, int>& EnteredVersions() const;

    Peers peers_;
    ConverterService converter_;
    std::map<int, Rows<Board>> versionedBoards_;
    std::map<int, std::shared_ptr<Board>> idToBoards_;  // keeps the boards of earlier content
    std::map<int, std::shared_ptr<Board>> mapBoards_;   // by place, since a swap changes a board's own position
    Rows<Board> sortedMapBoards_;
    int maxPosition_ = 0;
    int firstHardPosition_ = kNoHardPosition;
    Lifetime lifetime_;
};

}  // namespace Vantor
