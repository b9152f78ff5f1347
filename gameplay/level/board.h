#pragma once

#include <functional>
#include <memory>

#include "gameplay/level/board_data.h"

namespace Jastrel::Gameplay {

/// The scores of the first, second and third star.
struct StarPoints {
    int x = 0;
    int y = 0;
    int z = 0;
};

/// A level's header: a row of the content settings. Its contents are loaded when somebody first asks for them.
struct Board : CarStaticData {
    using Loader = std::function<std::shared_ptr<BoardData>(const Board&)>;

    std::optional<std::string> name;
    int position = 0;      ///< the level's number on the map
    int boardVersion = 0;  ///< 1 is the default version of a position
    int testId = 0;        ///< -1 belongs to no A/B test
    bool isHard = false;

    /// A seed is "board,car".
    std::optional<std::vector<std::string>> regularSeeds;
    std::optional<std::vector<std::string>> easySeeds;
    std::optional<std::vector<int>> gamesRequiredToChangeSeed;  ///< its first entry: starts before the easy seeds

    int starPointsX = 1000;
    int starPointsY = 2000;
    int starPointsZ = 3000;
    float lowRating = 0;
    float highRating = 0;

    // The garage's move totals, and its booster counts in the order CLOWN, POLICE, JOKER, TOWTRUCK.
    std::optional<std::vector<int>> easyBoostMoves;
    std::optional<std::vector<int>> easyBoostPool;
    std::optional<std::vector<int>> regularBoostMoves;
    std::optional<std::vector<int>> regularBoostPool;

    /// Null until loaded; shared by every game of the level.
    std::shared_ptr<BoardData> boardData;

    /// A loader that gives null is asked again the next time.
    const std::shared_ptr<BoardData>& GetBoardDataSafe(const Loader& loader) {
        if (!boardData) boardData = loader(*this);
        return boardData;
    }

    Gameplay::StarPoints StarPoints() const { return {starPointsX, starPointsY, starPointsZ}; }

    /// False while the contents are not loaded.
    bool IsTutorialBoard() const {
        return boardData && boardData->tutorial && boardData->tutorial->type != TutorialType::NONE;
    }

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("name", &Board::name);
        member("gamesRequiredToChangeSeed", &Board::gamesRequiredToChangeSeed);
        member("regularSeeds", &Board::regularSeeds);
        member("easySeeds", &Board::easySeeds);
        member("position", &Board::position);
        member("starPointsX", &Board::starPointsX);
        member("starPointsY", &Board::starPointsY);
        member("starPointsZ", &Board::starPointsZ);
        member("lowRating", &Board::lowRating);
        member("highRating", &Board::highRating);
        member("easyBoostMoves", &Board::easyBoostMoves);
        member("easyBoostPool", &Board::easyBoostPool);
        member("regularBoostMoves", &Board::regularBoostMoves);
        member("regularBoostPool", &Board::regularBoostPool);
        member("boardVersion", &Board::boardVersion);
        member("isHard", &Board::isHard);
        member("testId", &Board::testId);
    }
};

}  // namespace Jastrel::Gameplay
