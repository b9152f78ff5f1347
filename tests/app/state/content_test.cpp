/*
 * Checks the content tables and what the services derive from them: boards by position, offers,
 * episodes, board data read from a database, and the upgrade of old board formats. Tests install
 * either the built-in content, a JSON text, or boards built from short headers, and then query the
 * services. Replacing the tables takes effect at once, so a test can change content halfway and
 * ask again. Boards and levels count from 1.
 */
#include <set>

#include "app/shop/model/product_pack.h"
#include "app/shop/model/promo_offer.h"
#include "app/state/board_service.h"
#include "app/state/boards_data_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/episode_service.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "tests/app/state/state_fixture.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

struct Content : StateFixture {
    // The defaults describe an ordinary board, of version 1, in no test and not hard, so {10, 1}
    // is enough for board 10 at position 1.
    struct Header {
        int id;
        int position;
        int version = 1;
        int testId = -1;
        bool hard = false;
    };

    // Keeps the headers in the order given, which lets a test install positions unsorted. Tables
    // other than the boards come from the JSON text.
    void InstallBoards(const std::vector<Header>& headers, std::string_view otherTables = "{}") {
        auto settings = std::make_shared<Settings>(JSON::Parse<Settings>(otherTables));
        for (const Header& header : headers) {
            Board& board = *EnsureRows(settings->boards).emplace_back(std::make_shared<Board>());
            board.id = header.id;
            board.position = header.position;
            board.boardVersion = header.version;
            board.testId = header.testId;
            board.isHard = header.hard;
            board.boardData = std::make_shared<BoardData>();
            // Marks the empty data as already being in the current format, so there is nothing to
            // upgrade.
            board.boardData->conversion = kCurrentBoardConversion;
        }
        Tables().Replace(settings);
        // Follows the tables because a new player is made from content and has to wait without it.
        StateService().Load();
    }

    std::vector<int> MapIds() {
        std::vector<int> ids;
        for (const auto& board : Boards().SortedMapBoards()) ids.push_back(board->id);
        return ids;
    }

    ISettingsService& Tables() { return services->SettingsService(); }
    // The cast is unchecked: the registered board service must be a BoardService.
    BoardService& Boards() { return static_cast<BoardService&>(services->BoardService()); }
};

TEST_F(Content, EveryBuiltInBoardLoads) {
    InstallBuiltInContent(*services);
    StateService().Load();
    EXPECT_EQ(State().stats.lifes, Tables().GetParameters().maxLifes);
    EXPECT_FALSE(Tables().GetTargets().empty());
    for (int position = 1; position <= Boards().MaxPosition(); ++position) {
        const auto board = Boards().GetBoard(position);
        // Asserts rather than expects, since the next line follows the pointer.
        ASSERT_NE(board, nullptr) << position;
        EXPECT_FALSE(board->boardData->fields.empty()) << position;
    }
}

// The generic promotion popup fills as many slots a row as the offer's arrangement gives, and no row without it: an
// offer that it may show lays out every reward it sells. The shop's bundles lay theirs out in the shop.
TEST_F(Content, EveryOfferOfTheGenericPopupArrangesAllItsRewards) {
    InstallBuiltInContent(*services);
    std::set<int> bundles;
    // Collects the offers sold through shop packs, which the loop below passes over.
    for (const auto& pack : RowsOf(Tables().Content().shopPacks)) bundles.insert(pack->promoOfferId);
    for (const auto& offer : RowsOf(Tables().Content().promoOffer)) {
        if (offer->popupType != PromoPopupType::Generic || offer->type == PromoType::RescuePack ||
            bundles.count(offer->id) != 0)
            continue;
        int arranged = 0;
        // An arrangement of 2 and 1 gives three slots and needs exactly three rewards. With no
        // arrangement the sum is 0, which fails as soon as the offer has a reward.
        for (const int slots : offer->arrangement) arranged += slots;
        EXPECT_EQ(arranged, static_cast<int>(offer->PackRewards().size())) << offer->name;
    }
}

TEST_F(Content, LookUpsFilterAndSurviveMissingTables) {
    StartPlayer(R"({"ContinuesPack": [{"position": 0}, {"position": 1, "cost": 5, "extendedCost": 8}],
        "Ads": [{"type": 2, "active": true}, {"type": 2}, {"type": 1, "active": true}],
        "AdsInterstitial": [{"type": 4, "active": true}], "Targets": [{"Id": 3, "name": "Tram"}],
        "PromoOffer": [{"Id": 1}, {"Id": 2, "type": "StarterPack"}],
        "PromoCalendar": [{"promoOfferId": 1}, {"promoOfferId": 2}]})");
    const auto any = [](Placement) { return true; };
    // No row has position 7, so the row of position 1 answers, with its extended cost of 8 instead
    // of 5.
    EXPECT_EQ(Tables().GetExtendedContinuesPack(7)->Cost(), 8);
    // Two of the three rows are active but differ in type, so a count of 1 shows that the
    // placement is filtered on.
    EXPECT_EQ(Tables().GetAds(Placement::Spin).size(), 1U);
    EXPECT_NE(Tables().GetPromoCalendar(*Tables().GetPromoOffer(1)), nullptr);
    // Offer 2 has a calendar row as offer 1 does, yet its type keeps it from being found.
    EXPECT_EQ(Tables().GetPromoCalendar(*Tables().GetPromoOffer(2)), nullptr);
    EXPECT_NE(Tables().GetInterstitialAd(any), nullptr);
    StateService().SetForceDisableAds(true);
    // The row and the predicate are as before; the switch alone hides the ad.
    EXPECT_EQ(Tables().GetInterstitialAd(any), nullptr);

    const Target* stale = Tables().FindTarget(3);
    InstallContent("{}");
    // A row handed out earlier must stay readable after its tables were replaced, although a new
    // look-up no longer finds it.
    EXPECT_EQ(stale->name, "Tram");
    EXPECT_EQ(Tables().FindTarget(3), nullptr);
    EXPECT_EQ(Tables().GetExtendedContinuesPack(0), nullptr);
    EXPECT_TRUE(Tables().GetChurnReturnRewards().empty());
}

// Positions 1 and 2 have boards in two versions, and position 3 has board 31 in test 7 beside the
// ordinary 30. The map shows 10 and 30, and nothing for position 2, where the row of version 2 is
// installed first. A look-up of position 3 prefers the test board.
TEST_F(Content, TestBoardsWinAndThePlayerKeepsTheVersionEntered) {
    InstallBoards({{10, 1}, {11, 1, 2}, {21, 2, 2}, {20, 2}, {30, 3}, {31, 3, 1, 7}});
    EXPECT_THAT(MapIds(), ElementsAre(10, 30));
    EXPECT_EQ(Boards().GetBoard(3)->id, 31);
    EXPECT_EQ(Boards().GetBoard(4), nullptr);

    // A look-up may pick either version until one was entered, so thirty draws go into a set,
    // which also sorts them.
    const auto offers = [&] {
        std::set<int> offered;
        for (int i = 0; i < 30; ++i) offered.insert(Boards().GetBoard(1)->id);
        return offered;
    };
    EXPECT_THAT(offers(), ElementsAre(10, 11));
    Boards().GameStarted(*Boards().GetBoardById(11));
    // A board that is not in the tables must not disturb the version noted for position 1.
    Boards().GameStarted(Board{});
    EXPECT_THAT(offers(), ElementsAre(11));

    auto& entered = State().playerProgress.enteredPositionToVersion;
    // Neither entry can be honoured: 99 matches no installed id or version, and position 3 has a
    // test board. Both are gone once the two positions were looked up.
    entered = {{2, 99}, {3, 30}};
    EXPECT_EQ(Boards().GetBoard(2)->id, 20);
    // Called for its effect on the entries; the board itself was checked above.
    Boards().GetBoard(3);
    EXPECT_TRUE(entered.empty());
}

// The first pair names positions and the second the boards to put there: {1, 3} with {30, 10}
// turns 10, 20, 30 into 30, 20, 10. Board 30 is the hard one, so the first hard position moves
// from 3 to 1.
TEST_F(Content, SwappedBoardsTakeThePlacesOfTheirPositions) {
    InstallBoards({{30, 3, 1, -1, true}, {10, 1}, {20, 2}});
    EXPECT_EQ(Boards().FirstHardPosition(), 3);
    // Naming one board for both positions is refused and leaves the map as it was.
    EXPECT_FALSE(Boards().TrySwapBoardsOnMap({1, 2}, {30, 30}));
    EXPECT_THAT(MapIds(), ElementsAre(10, 20, 30));
    EXPECT_TRUE(Boards().TrySwapBoardsOnMap({1, 3}, {30, 10}));
    EXPECT_THAT(MapIds(), ElementsAre(30, 20, 10));
    EXPECT_EQ(Boards().FirstHardPosition(), 1);
    // Board 99 does not exist, so the call returns false, but position 1 has taken board 20 by
    // then. False does not mean that nothing changed.
    EXPECT_FALSE(Boards().TrySwapBoardsOnMap({1, 2}, {20, 99}));
    EXPECT_EQ(Boards().GetBoard(1)->id, 20);
}

// An episode spans 15 levels, so two need 30 positions, while the highest here is 15. The shortage
// is reported and play goes on.
TEST_F(Content, TooFewBoardsAreReportedAndStillBoundTheLevel) {
    driver.AllowErrors();
    const auto& episodes =
        services->Create<IEpisodeService, EpisodeService>(services->SettingsService(), services->GameStateService());
    InstallBoards({{2, 15}, {1, 1}}, R"({"Episodes": [{"episode": 1}, {"episode": 2, "background": "Beach"}]})");
    EXPECT_THAT(driver.Errors(),
                ElementsAre(testing::HasSubstr(
                    "Not enough Boards (max 15) for 2 Episodes in content. Needs 2 * 15 == 30. AB test: 0")));
    EXPECT_THAT(MapIds(), ElementsAre(1, 2));

    // Forty scores are more than the boards allow, so the level has to be bounded by the content.
    // Episodes count from 0 here, which makes 1 the second and last.
    State().playerProgress.scores.resize(40);
    EXPECT_EQ(episodes.PlayerEpisode(), 1);
    Tables().Content().gatekeeper = {{std::make_shared<Gatekeeper>()}};
    Tables().Content().gatekeeper->front()->endlessLevelActive = true;
    // One past the highest position: 15 + 1.
    EXPECT_EQ(StateService().Level(), 16);
    EXPECT_EQ(episodes.LevelToUnlockNextEpisode(), 30);
    EXPECT_TRUE(episodes.IsLastEpisode());
    EXPECT_EQ(episodes.GetBackground(16), "Beach");
    // Levels 16 to 30 belong to the second episode; 31 lies beyond the last and gets the default
    // background.
    EXPECT_EQ(episodes.GetBackground(31), "Board/BoardBgMain1");
}

// One GetData makes up to ten attempts and reports each failure. The first call uses up ten and
// throws. The second fails nine more times, and on the nineteenth failure the callback creates the
// table, so its tenth attempt succeeds.
TEST_F(Content, ABoardIsReadTenTimesAndReadingMakesNoFile) {
    ILocalStorageProvider& files = services->LocalStorageService().Provider();
    int failures = 0;
    BoardsDataService data(SqlLiteConnectorFactory::CreateBoards(files), driver.Platform().Random(), [&](int) {
        if (++failures != 19) return;
        SqliteDatabase(files.GetFilePath("Boards", FileFormat::db), SqliteDatabase::Access::ReadWrite)
            .Execute(R"(CREATE TABLE boards AS SELECT 12 AS id, '{"moves": 25}' AS data)");
    });
    EXPECT_THAT([&] { data.GetData(12); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("Board id '12' cannot be loaded.")));
    // Must stand between the two calls, because the second one has the callback create the file.
    EXPECT_FALSE(files.DoesExist("Boards", FileFormat::db));
    EXPECT_EQ(data.GetData(12)->moves, 25);
}

// The fields are in an old layout that carries no conversion number. The second round must leave
// the result alone, as the board is then marked with the current conversion.
TEST_F(Content, TheOldestFormatIsUpgradedOnce) {
    InstallContent(R"({"Targets": [{"Id": 5, "type": "Grass"}]})");
    BoardData board = BoardData::Parse(R"({"target": {"Id": 5}, "fields": [
        {"type": 4, "direction": 3}, {"type": 1, "stake": 2}, {"type": 10, "stake": 2, "railsDirection": 1},
        {"railsDirection": 2}]})");
    board.fields[1].asset = GameplayPrefabUtils::GetCarAsset(FieldColor::Red);
    for (int round = 0; round < 2; ++round) ConverterService(Tables()).ConvertBoard(board);

    const auto& fields = board.fields;
    EXPECT_EQ(board.conversion, kCurrentBoardConversion);
    EXPECT_EQ(std::pair(fields[0].type, fields[0].arrow), std::pair(FieldType::Empty, Direction::RIGHT));
    EXPECT_EQ(fields[1].objectData.objectId, GameplayPrefabUtils::CarColorToCarId(FieldColor::Red));
    // The car in field 1 loses its stake of 2, while field 2 keeps its own.
    EXPECT_EQ(std::pair(fields[1].objectData.stake, fields[2].objectData.stake), std::pair(0, 2));
    // The tile takes its id from the board's target, 5.
    EXPECT_EQ(std::pair(fields[2].type, fields[2].tileData.objectId), std::pair(FieldType::Empty, 5));
    EXPECT_FALSE(fields[3].IsTileTargetSet() || fields[3].IsTargetSet());
}

// Kinds match without regard to case, so "sNOW" gets 7, the first of the two Snow rows. The second
// goal keeps its own 3 although Grass has 5, because only an id of 0 is filled in. "Tram" has no
// row and stays 0.
TEST_F(Content, AGoalWithoutAnIdTakesThatOfTheFirstTargetOfItsKind) {
    InstallContent(
        R"({"Targets": [{"Id": 5, "type": "Grass"}, {"Id": 7, "type": "Snow"}, {"Id": 9, "type": "Snow"}]})");
    BoardData board = BoardData::Parse(R"({"conversion": 2, "targets": [{"Id": 0}, {"Id": 3}, {"Id": 0}, {"Id": 0}]})");
    const char* const kinds[] = {"sNOW", "grass", "Tram", ""};
    // Pairs goals and kinds by index, so the two lists must stay equally long.
    for (std::size_t i = 0; i < board.Targets().size(); ++i) board.Targets()[i].type = kinds[i];
    ConverterService(Tables()).ConvertBoard(board);
    std::vector<int> ids;
    for (const TargetData& goal : board.Targets()) ids.push_back(goal.id);
    EXPECT_EQ(ids, (std::vector{7, 3, 0, 0}));
    EXPECT_EQ(board.conversion, kCurrentBoardConversion);
}

}  // namespace
}  // namespace Vantor
