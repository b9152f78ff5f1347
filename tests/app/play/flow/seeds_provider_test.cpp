/*
 * Checks which seed a game gets: a hard one from the board's regular seeds or an easy one. Play
 * asks a new provider for each game, so the count of games and the seeds already used must pass
 * through local storage. The tests vary the player's level, the board's threshold and the seed
 * texts, and compare the letters of the types and the boards played. Random choice is covered by
 * patterns and sets where the order is open.
 */
#include "app/play/creation.h"
#include "tests/app/play/economy_fixture.h"
#include "tests/app/support/absent/empty_live_ops.h"

namespace Vantor {
namespace {

class Seeds : public EconomyFixture {
protected:
    // Each seed has a board of one character, so `played` holds one character for each game. 1 to
    // 3 are hard, 8 and 9 are easy, and the threshold is two games.
    Seeds() {
        board.id = board.position = 3;
        board.regularSeeds = {{"1,0", "2,0", "3,0"}};
        board.easySeeds = {{"8,0", "9,0"}};
        board.gamesRequiredToChangeSeed = std::vector{2};
    }

    /// One letter for each game. Each has a new provider, so all that it knows comes from the file.
    template <class Provider = DefaultSeedProvider>
    std::string Play(int games) {
        std::string types;
        for (int i = 0; i < games; ++i) {
            const GameSeedsModel seeds =
                Provider(SeedsPeersOf(services)).GetAvailableSeeds(board, 7, GameType::RegularGame);
            types += seeds.type == SeedType::Hard ? 'H' : 'E';
            // This adds up over calls to Play, so a test checks it before it plays on.
            played += seeds.board;
        }
        return types;
    }

    Board board;
    std::string played;
};

TEST_F(Seeds, TurnEasyAfterTheBoardsNumberOfGamesAndDoNotRepeatEarly) {
    Start();
    EXPECT_EQ(Play(5), "HHEEE");
    // With two easy seeds the third easy game has to reuse one, but not the one just played.
    EXPECT_THAT(played, testing::MatchesRegex("[123]{2}(898|989)"));
    EXPECT_NE(played[0], played[1]);

    DefaultSeedProvider(SeedsPeersOf(services)).ResetSeed(board.id);
    // The record is stored under the board's id as text. A reset empties the lists of used seeds
    // and keeps the number of games.
    const PlayedSeeds stored = services.LocalStorageService().Load<PlayedSeeds>("3").value();
    EXPECT_TRUE(stored.easySeeds.empty() && stored.regularSeeds.empty());
    EXPECT_EQ(stored.gamesPlayed, 5);
}

TEST_F(Seeds, StayHardOnAConqueredBoardButNotInAnEvent) {
    Start();
    // The frontier is now past board 3, which makes it conquered. Three games use each hard seed
    // once, and the fourth starts over and is still hard, though the threshold of 2 has long been
    // passed.
    SetLevel(4);
    EXPECT_EQ(Play(3), "HHH");
    EXPECT_THAT(played, testing::UnorderedElementsAre('1', '2', '3'));
    EXPECT_EQ(Play(1), "H");
    EXPECT_EQ(Play<EventSeedProvider>(1), "E");
}

TEST_F(Seeds, BeyondTheMapTurnEasyUntilTheNextWin) {
    Start();
    SetLevel(kLastLevel + 1);
    EXPECT_EQ(Play(4), "HHEE");
    DefaultSeedProvider(SeedsPeersOf(services)).ResetSeed(board.id);
    // Four games have been played, above the threshold, yet the reset makes the next one hard
    // again.
    EXPECT_EQ(Play(1), "H");
}

TEST_F(Seeds, StayHardOnABoardWithoutAThreshold) {
    Start();
    board.gamesRequiredToChangeSeed.reset();
    EXPECT_EQ(Play(2), "HH");
    // An empty list of thresholds means the same as none at all.
    board.gamesRequiredToChangeSeed.emplace();
    EXPECT_EQ(Play(2), "HH");
}

TEST_F(Seeds, AreEasyForAReturningPlayerOnANewBoard) {
    struct Returning : EmptyChurnReturnService {
        // `easy` starts as false, so an easy seed proves that the provider reported the board
        // before it asked for the mode.
        void SetMode(bool conquered) override { easy = !conquered; }
        bool EasyMode() const override { return easy; }
        bool easy = false;
    };
    services.Create<IChurnReturnService, Returning>();
    Start();
    EXPECT_EQ(Play(1), "E");
    SetLevel(4);
    EXPECT_EQ(Play(1), "H");
}

TEST_F(Seeds, AreReadFromTheirTextWithTheRandomNumberForWhatIsMissing) {
    Start();
    board.regularSeeds.reset();
    // A car that is missing takes the random number 7, while one that cannot be read becomes 0.
    // Text after a second comma is ignored: "1,2,3" gives car 2.
    const struct {
        const char* text;
        const char* board;
        int car;
    } cases[] = {{"123,45", "123", 45}, {"123,", "123", 7}, {"123,abc", "123", 0}, {"1,2,3", "1", 2},
                 {"123", "123", 7},     {",45", "", 45},    {"", "7", 7}};
    for (const auto& c : cases) {
        board.easySeeds = std::vector<std::string>{c.text};
        const GameSeedsModel seeds =
            DefaultSeedProvider(SeedsPeersOf(services)).GetAvailableSeeds(board, 7, GameType::RegularGame);
        EXPECT_EQ(seeds.board, c.board) << c.text;
        EXPECT_EQ(seeds.car, c.car) << c.text;
    }
    // With neither list present the game counts as easy, and the random number itself is the
    // board.
    board.easySeeds.reset();
    EXPECT_EQ(Play(1), "E");
    EXPECT_EQ(played, "7");
}

}  // namespace
}  // namespace Vantor
